#include "core/Main.h"
#include "platform/CommandLine.h"
#include "platform/GameApplication.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramEnd.h"
#include "platform/StageScale.h"
#include "sound/SoundLevels.h"
#include "sound/SystemAudio.h"
#include "sound/TR_Midi.h"
#include "state/PlayerOptions.h"
#include "ui/FullScreen.h"
#include "ui/PlayerKeys.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (platform::AnswerCommandLine(argc, argv, platform::Program::MainGame))
        return 0;
    const QVN::PlayerOptions options = QVN::LoadPlayerOptions();
    QVN::SetCurrentOptions(options);
    platform::UseStageScale(options.stageScale);
    platform::GuardedApplication application(argc, argv);
    platform::SetUpGameProcess();
    platform::SetShutdownStep(&TR_Midi::CloseMidi);
    sound::StartSystemAudio();
    sound::ApplyVolumes(options.musicVolumeDb, options.effectsVolumeDb);
    PlayerKeys::Install();
    ui::SetFullScreen(options.fullScreen);
    QVN::Main();
}
