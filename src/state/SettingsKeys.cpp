#include "state/SettingsKeys.h"

#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

namespace QVN {

QString ReadKey(const QString& key) {
    return platform::GetSetting(kSettingsApp, kSettingsSection, key);
}

void WriteKey(const QString& key, const QString& value) {
    platform::SaveSetting(kSettingsApp, kSettingsSection, key, value);
}

void DeleteKey(const QString& key) {
    platform::DeleteSetting(kSettingsApp, kSettingsSection, key);
}

int SeenEndings(const QString& storedFormSize) {
    constexpr std::int16_t kDamaged = -1;
    const std::int16_t stored = platform::ToInt16(platform::Val(storedFormSize), kDamaged);
    if (stored < kFormSizeBase)
        return 0;
    return (stored - kFormSizeBase) & ((1 << kHeroineCount) - 1);
}

bool EndingSeen(int seenEndings, int heroine) {
    return heroine >= 1 && heroine <= kHeroineCount && (seenEndings & (1 << (heroine - 1))) != 0;
}

QString FormSizeWithHeroine(const QString& storedFormSize, int heroine) {
    int seen = SeenEndings(storedFormSize);
    if (heroine >= 1 && heroine <= kHeroineCount)
        seen |= 1 << (heroine - 1);
    return QString::number(kFormSizeBase + seen);
}

void RecordEndingSeen(int heroine) {
    WriteKey(Key::FormSize, FormSizeWithHeroine(ReadKey(Key::FormSize), heroine));
}

void SaveSceneID(std::int16_t& stage) {
    WriteKey(Key::SceneID, QString::number(stage));
}

double LoadSceneID() {
    return platform::Val(ReadKey(Key::SceneID));
}

} // namespace QVN
