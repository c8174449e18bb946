#include "launcher/LauncherWindow.h"
#include "platform/CommandLine.h"
#include "platform/GameApplication.h"
#include "platform/GuardedApplication.h"
#include "platform/SettingsStore.h"
#include "platform/StageScale.h"
#include "state/PlayerOptions.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (platform::AnswerCommandLine(argc, argv, platform::Program::Launcher))
        return 0;
    platform::UseStageScale(QVN::LoadPlayerOptions().stageScale);
    platform::GuardedApplication application(argc, argv);
    platform::SetUpGameProcess();
    QApplication::setQuitOnLastWindowClosed(true);
    LauncherWindow window;
    window.showCentred();
    const int status = QApplication::exec();
    platform::FlushSettings();
    return status;
}
