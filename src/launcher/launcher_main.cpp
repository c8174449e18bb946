/*
 * Runs the launcher: a command-line request is answered with no window at all; otherwise the saved
 * stage scale is set, the application is built, and the launcher window runs until it is closed,
 * after which the settings are flushed.
 */
#include "launcher/LauncherWindow.h"
#include "platform/CommandLine.h"
#include "platform/GameApplication.h"
#include "platform/GuardedApplication.h"
#include "platform/SettingsStore.h"
#include "platform/StageScale.h"
#include "state/PlayerOptions.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (platform::answerCommandLine(argc, argv, platform::Program::Launcher))
        return 0;
    // The scale is applied before the application object is constructed on the next line.
    platform::useStageScale(QVN::loadPlayerOptions().stageScale);
    platform::GuardedApplication application(argc, argv);
    platform::setUpGameProcess();
    QApplication::setQuitOnLastWindowClosed(true);
    LauncherWindow window;
    window.showCentred();
    const int status = QApplication::exec();
    platform::flushSettings();
    return status;
}
