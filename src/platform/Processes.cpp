/*
 * Maps the game's two executable names to programs beside the running one and starts them
 * detached, through a starter that tests can replace. The settings are flushed first, so that the
 * new process reads the current store. The starter lives in a function-local static that holds a
 * plain function pointer, which defaults to QProcess::startDetached.
 */
#include "platform/Processes.h"

#include "platform/GameFiles.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace platform {
namespace {

bool startDetached(const QString& program, const QString& workingDirectory) {
    return QProcess::startDetached(program, {}, workingDirectory);
}

ProcessStarter& starter() {
    static ProcessStarter current = &startDetached;
    return current;
}

} // namespace

QString executablePath(const QString& gameName) {
    QString file;
    // Names are compared case-insensitively, so "qvn.exe" also resolves to the launcher.
    if (gameName.compare(QLatin1String(kLauncherName), Qt::CaseInsensitive) == 0)
        file = QStringLiteral("QVN");
    else if (gameName.compare(QLatin1String(kMainExecutableName), Qt::CaseInsensitive) == 0)
        file = QStringLiteral("QVN_MAIN");
    else
        return {};
#ifdef Q_OS_WIN
    file += QStringLiteral(".exe");
#endif
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(file);
}

bool startGameExecutable(const QString& gameName) {
    const QString program = executablePath(gameName);
    if (program.isEmpty())
        return false;
    flushSettings();
    // The started program runs with the game data directory as its working directory.
    return starter()(program, gameDataDirectory());
}

void setProcessStarter(ProcessStarter replacement) {
    // A null replacement restores the real detached start.
    starter() = replacement ? replacement : &startDetached;
}

} // namespace platform
