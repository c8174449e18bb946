#include "settings/SaveForm.h"
#include "settings/Settings.h"

#include "platform/Pacing.h"
#include "platform/SettingsStore.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <optional>

namespace QVN {
namespace {

struct SavedPoint {
    QString resumeCode;
    Int16 firstCandidate;
    Int16 secondCandidate;
};

// What each save point stores; nothing for an unknown scene or an undecided route.
std::optional<SavedPoint> savedPoint(const QString& scene) {
    const Int16 first = CandidateHeroine[1];
    const Int16 second = CandidateHeroine[2];
    if (scene == QLatin1String("Scene0"))
        return SavedPoint{QStringLiteral("100"), 0, 0};
    if (scene == QLatin1String("Scene1"))
        return SavedPoint{QStringLiteral("101"), first, 0};
    if (scene == QLatin1String("Scene2"))
        return SavedPoint{QStringLiteral("102"), first, 0};
    if (scene == QLatin1String("Scene3") && (RouteBranch == 1 || RouteBranch == 2))
        return SavedPoint{RouteBranch == 1 ? QStringLiteral("113") : QStringLiteral("123"), first,
                          0};
    if (scene == QLatin1String("Scene4"))
        return SavedPoint{QStringLiteral("104"), first, second};
    if (scene == QLatin1String("Scene5"))
        return SavedPoint{QStringLiteral("105"), first, second};
    return std::nullopt;
}

void askToSave() {
    SaveForm& prompt = SharedForm<SaveForm>::get();
    prompt.setWindowModality(Qt::ApplicationModal);
    prompt.show();
    platform::WaitUntil([] {
        return !SharedForm<SaveForm>::IsLoaded() || !SharedForm<SaveForm>::get().isVisible();
    });
}

} // namespace

void SavePoint(const QString& scene) {
    SaveAccepted = kFalse;
    SharedForm<MainMessage>::Unload();
    SharedForm<MainPicture>::Unload();
    askToSave();
    const std::optional<SavedPoint> point = savedPoint(scene);
    if (SaveAccepted != kFalse && point) {
        WriteKey(Key::FormColor, point->resumeCode);
        WriteKey(Key::FormLocate1, QString::number(point->firstCandidate));
        WriteKey(Key::FormLocate2, QString::number(point->secondCandidate));
        platform::FlushSettings();
    }
    TR_Midi::CloseMidi();
    SharedForm<SaveForm>::Unload();
}

} // namespace QVN
