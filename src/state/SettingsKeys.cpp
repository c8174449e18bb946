/*
 * Reads, writes and deletes keys in the game's settings section. It also packs the seen endings
 * into the FormSize text as 624 plus a bit set.
 */
#include "state/SettingsKeys.h"

#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

namespace QVN {

QString readKey(const QString& key) {
    return platform::getSetting(kSettingsApp, kSettingsSection, key);
}

void writeKey(const QString& key, const QString& value) {
    platform::saveSetting(kSettingsApp, kSettingsSection, key, value);
}

void deleteKey(const QString& key) {
    platform::deleteSetting(kSettingsApp, kSettingsSection, key);
}

int seenEndings(const QString& storedFormSize) {
    constexpr std::int16_t kDamaged = -1;
    const std::int16_t stored = platform::toInt16(platform::val(storedFormSize), kDamaged);
    // The damaged fallback of -1 is below 624, so text that cannot be read counts as no endings
    // seen.
    if (stored < kFormSizeBase)
        return 0;
    // Only the low eight bits count. "626" gives 2, which means heroine 2 was seen; "1000" gives
    // 376 & 255 = 120.
    return (stored - kFormSizeBase) & ((1 << kHeroineCount) - 1);
}

bool endingSeen(int seenEndings, int heroine) {
    return heroine >= 1 && heroine <= kHeroineCount && (seenEndings & (1 << (heroine - 1))) != 0;
}

QString formSizeWithHeroine(const QString& storedFormSize, int heroine) {
    int seen = seenEndings(storedFormSize);
    if (heroine >= 1 && heroine <= kHeroineCount)
        seen |= 1 << (heroine - 1);
    // Example: "626" with heroine 3 gives 2 | 4 = 6 and stores "630". A heroine outside 1 to 8
    // leaves the set as it was read.
    return QString::number(kFormSizeBase + seen);
}

void recordEndingSeen(int heroine) {
    writeKey(Key::FormSize, formSizeWithHeroine(readKey(Key::FormSize), heroine));
}

void SaveSceneID(std::int16_t& stage) {
    writeKey(Key::SceneID, QString::number(stage));
}

double LoadSceneID() {
    return platform::val(readKey(Key::SceneID));
}

} // namespace QVN
