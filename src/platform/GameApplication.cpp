#include "platform/GameApplication.h"

#include "platform/ButtonKeys.h"
#include "platform/Fonts.h"
#include "platform/GameFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace platform {
namespace {

// Both executables show one identity to the desktop, so that docks and task lists match
// their windows to the desktop entry: one window class (WM_CLASS "quorvin", "Quorvin"), the
// desktop entry's name, and the icon on every window.
void setDesktopIdentity() {
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", "quorvin");
    QGuiApplication::setDesktopFileName(QStringLiteral(QVN_APP_ID));
    // The icons are built in at every size the art generator drew, each named by its size.
    QIcon icon;
    for (const QFileInfo& file :
         QDir(QStringLiteral(":/icons")).entryInfoList({QStringLiteral("*.png")})) {
        const int size = file.baseName().toInt();
        icon.addFile(file.filePath(), QSize(size, size));
    }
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
