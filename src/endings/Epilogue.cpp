#include "endings/ClosingNarration.h"
#include "endings/EndingScenes.h"
#include "endings/Endings.h"
#include "endings/StaffRoll.h"
#include "endings/StoryStage.h"
#include "platform/Pacing.h"
#include "platform/SettingsStore.h"
#include "settings/StoreNotices.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "ui/Lines.h"

namespace QVN {
namespace {

constexpr int kEndPauses = 81;
constexpr int kPauseMs = 50;

void recordEnding() {
    RecordEndingSeen(EndingHeroine);
    if (const platform::StoreProblem problem = platform::SaveSettingsNow(kSettingsApp);
        problem != platform::StoreProblem::None)
        TellStoreProblem(nullptr, problem,
                         QStringLiteral("このエンディングを見た記録は保存されませんでした。"));
}

void playClosingScene(const ClosingNames& names) {
    const auto scene = EndingSceneOf(EndingHeroine);
    OpenClosingScene(scene ? scene->picture : QString());
    TR_Midi::CloseMidi();
    CurrentMidi = QStringLiteral("llwork4.mid");
    TR_Midi::KeepMidiPlaying();
    for (const QString& line : ClosingNarration(EndingHeroine, names))
        ShowNarration(line);
    recordEnding();
    ShowEndMark();
    SlideInTheEnd();
    for (int i = 0; i < kEndPauses; ++i)
        platform::Pause(kPauseMs);
}

} // namespace

void PlayEpilogue() {
    const ClosingNames names{PlayerFamilyName, PlayerGivenName, ReadKey(Key::OldCompany),
                             ReadKey(Key::NewCompany)};
    HideStoryWindows();
    PlayStaffRoll();
    playClosingScene(names);
}

} // namespace QVN
