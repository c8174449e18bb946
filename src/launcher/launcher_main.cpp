#include "launcher/LauncherWindow.h"
#include "platform/GameApplication.h"
#include "platform/SettingsStore.h"
#include "platform/StageScale.h"
#include "state/PlayerOptions.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::UseStageScale(QVN::LoadPlayerOptions().stageScale);
    QApplication application(argc, argv);
    platform::SetUpGameProcess();
    QApplication::setQuitOnLastWindowClosed(true);
    LauncherWindow window;
    window.showCentred();
    const int status = QApplication::exec();
    platform::FlushSettings();
    return status;
}
