#include "platform/GameFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString gameFilePath(const QString& name) {
    if (name.isEmpty())
        return name;
    const QDir working = QDir::current();
    if (QFileInfo::exists(working.filePath(name)))
        return working.filePath(name);
    const QStringList entries = working.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return working.filePath(entry);
    }
    return working.filePath(name);
}

QString pictureFilePath(const QString& key) {
    return gameFilePath(key + ".p42");
}

QString gameDataDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("QUORVIN_DATA");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    const QDir programs(QCoreApplication::applicationDirPath());
    // A build tree keeps the executables beside its CMakeCache.txt; an installed program never
    // looks there, so a leftover build tree cannot stand in for the installed data.
    const bool inBuildTree = programs.exists(QStringLiteral("CMakeCache.txt"));
    const QString data = QDir::cleanPath(programs.filePath(
        QString::fromUtf8(inBuildTree ? QVN_BUILD_TO_DATA : QVN_PROGRAM_TO_DATA)));
    return QFileInfo(data).isDir() ? data : QDir::currentPath();
}

} // namespace platform
