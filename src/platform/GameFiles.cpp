#include "platform/GameFiles.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString GameFilePath(const QString& name) {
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

QString PictureFilePath(const QString& key) {
    return GameFilePath(key + ".p42");
}

QString GameDataDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("QUORVIN_DATA");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    for (const char* candidate : {QVN_DATA_DIR, QVN_INSTALL_DATA_DIR}) {
        if (QFileInfo(QString::fromUtf8(candidate)).isDir())
            return QString::fromUtf8(candidate);
    }
    return QDir::currentPath();
}

} // namespace platform
