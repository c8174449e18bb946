#include "settings/SaveForm.h"
#include "settings/Settings.h"

#include "platform/SettingsStore.h"
#include "settings/StoreNotices.h"
#include "sound/TR_Midi.h"
#include "state/ResumePoints.h"
#include "state/SettingsKeys.h"
#include "ui/PlayerWaits.h"
#include "ui/StoryWindows.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <optional>

namespace QVN {
namespace {

struct SavedPoint {
    QString resumeCode;
    Int16 firstCandidate;
    Int16 secondCandidate;
};

// What a save point stores: its resume code and the candidates decided by then, 0 for the
// others; nothing for an unknown scene or an undecided route.
std::optional<SavedPoint> savedPoint(const QString& scene) {
    const std::optional<ResumePoint> point = resumePointForScene(scene, RouteBranch);
    if (!point)
        return std::nullopt;
    const auto decided = [&](int candidate) {
        return point->candidatesKept >= candidate ? CandidateHeroine[candidate] : Int16(0);
    };
    return SavedPoint{point->code, decided(1), decided(2)};
}

const std::array<QString, 3> kSaveKeys{Key::FormColor, Key::FormLocate1, Key::FormLocate2};

// Tells the player the save did not reach the file; true when they want to try again.
bool askToRetry(platform::StoreProblem problem) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvin SaveForm"),
                    storeProblemText(problem) +
                        QStringLiteral("\nここまでのお仕事は記録できませんでした。前回の記録は"
                                       "そのまま残っています。"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(QStringLiteral("もう一度記録する"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("記録せずに進む"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}

// Writes the resume point, keeping a copy of the last good file first. A failed write leaves
// the file as it was; if the player goes on without saving, the unwritten keys are dropped so
// a later write cannot store this save after all.
void storeSavePoint(const SavedPoint& point) {
    platform::backUpSettings(kSettingsApp);
    const std::array<QString, 3> values{point.resumeCode, QString::number(point.firstCandidate),
                                        QString::number(point.secondCandidate)};
    // A failed write keeps the changes pending, so a retry only has to flush again.
    for (std::size_t index = 0; index < kSaveKeys.size(); ++index)
        writeKey(kSaveKeys[index], values[index]);
    for (;;) {
        const platform::StoreProblem problem = platform::saveSettingsNow(kSettingsApp);
        if (problem == platform::StoreProblem::None)
            return;
        if (!askToRetry(problem))
            break;
    }
    for (const QString& key : kSaveKeys)
        platform::forgetUnsavedSetting(kSettingsApp, kSettingsSection, key);
}

} // namespace

void SavePoint(const QString& scene) {
    SaveAccepted = kFalse;
    ui::unloadStoryWindows();
    ui::showModalAndWait<SaveForm>();
    const std::optional<SavedPoint> point = savedPoint(scene);
    if (SaveAccepted != kFalse && point)
        storeSavePoint(*point);
    TR_Midi::CloseMidi();
    SharedForm<SaveForm>::Unload();
}

} // namespace QVN
