#include "platform/GameApplication.h"

#include "platform/ButtonKeys.h"
#include "platform/Fonts.h"
#include "platform/GameFiles.h"

#include <QApplication>
#include <QDir>

namespace platform {

void SetUpGameProcess() {
    QApplication::setApplicationName(QStringLiteral("Quorvin"));
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterGameFonts();
    InstallButtonKeys();
    QDir::setCurrent(GameDataDirectory());
}

} // namespace platform
