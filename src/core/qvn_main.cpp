#include "core/Main.h"
#include "platform/CommandLine.h"
#include "platform/GameApplication.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramEnd.h"
#include "sound/SystemAudio.h"
#include "sound/TR_Midi.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (platform::AnswerCommandLine(argc, argv, platform::Program::MainGame))
        return 0;
    platform::GuardedApplication application(argc, argv);
    platform::SetUpGameProcess();
    platform::SetShutdownStep(&TR_Midi::CloseMidi);
    sound::StartSystemAudio();
    QVN::Main();
}
