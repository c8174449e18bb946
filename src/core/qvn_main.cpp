/*
 * Program entry: returns at once when the command line was handled; otherwise it loads the player
 * options, applies scale, audio, volume, key and full-screen settings, registers closing the music
 * as a shutdown step, and hands control to Main, which ends the program itself.
 */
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

int main(int argc, char* argv[]) {
    if (platform::answerCommandLine(argc, argv, platform::Program::MainGame))
        return 0;
    const QVN::PlayerOptions options = QVN::loadPlayerOptions();
    QVN::setCurrentOptions(options);
    // The stage scale is applied before the application object exists.
    platform::useStageScale(options.stageScale);
    platform::GuardedApplication application(argc, argv);
    platform::setUpGameProcess();
    platform::setShutdownStep(&TR_Midi::CloseMidi);
    sound::startSystemAudio();
    sound::applyVolumes(options.musicVolumeDb, options.effectsVolumeDb);
    PlayerKeys::install();
    ui::setFullScreen(options.fullScreen);
    QVN::Main();
}
