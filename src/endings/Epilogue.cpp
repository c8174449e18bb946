/*
 * Plays the epilogue in order. It hides the story windows and runs the staff roll until both the
 * roll and its song end. It then reopens the picture window on the ending heroine's background
 * with a new song and her narration, records the ending as seen, and shows the sliding end mark.
 */
#include "endings/ClosingNarration.h"
#include "endings/EndingScenes.h"
#include "endings/Endings.h"
#include "endings/StaffRoll.h"
#include "endings/StoryStage.h"
#include "platform/Pacing.h"
#include "settings/StoreNotices.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "ui/Lines.h"

namespace QVN {
namespace {

constexpr int kEndPauses = 81;
constexpr int kPauseMs = 50;

void recordEnding() {
    recordEndingSeen(EndingHeroine);
    saveSettingsOrTell(QStringLiteral("このエンディングを見た記録は保存されませんでした。"));
}

void playClosingScene(const ClosingNames& names) {
    const auto scene = endingSceneOf(EndingHeroine);
    // With no scene for EndingHeroine, the empty key leaves the picture window's background as it
    // was.
    openClosingScene(scene ? scene->picture : QString());
    TR_Midi::CloseMidi();
    CurrentMidi = QStringLiteral("llwork4.mid");
    TR_Midi::KeepMidiPlaying();
    for (const QString& line : closingNarration(EndingHeroine, names))
        ShowNarration(line);
    recordEnding();
    showEndMark();
    slideInTheEnd();
    // Holds the finished screen with 81 pauses of 50 ms each, 4050 ms of waiting before the
    // epilogue returns.
    for (int i = 0; i < kEndPauses; ++i)
        platform::pause(kPauseMs);
}

} // namespace

void PlayEpilogue() {
    const ClosingNames names{PlayerFamilyName, PlayerGivenName, readKey(Key::OldCompany),
                             readKey(Key::NewCompany)};
    hideStoryWindows();
    playStaffRoll();
    playClosingScene(names);
}

} // namespace QVN
