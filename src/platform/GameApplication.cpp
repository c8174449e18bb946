#include "platform/GameApplication.h"

#include "platform/ButtonKeys.h"
#include "platform/Fonts.h"
#include "platform/GameFiles.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace platform {
namespace {

// Both executables show one identity to the desktop, so that docks and task lists match
// their windows to the desktop entry: one window class (WM_CLASS "quorvin", "Quorvin"), the
// desktop entry's name, and the icon on every window.
void setDesktopIdentity() {
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", "quorvin");
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace

void setUpGameProcess() {
    QApplication::setApplicationName(QStringLiteral("Quorvin"));
    QApplication::setQuitOnLastWindowClosed(false);
    setDesktopIdentity();
    registerGameFonts();
    warnOfMissingJapaneseFont();
    installButtonKeys();
    QDir::setCurrent(gameDataDirectory());
}

} // namespace platform
