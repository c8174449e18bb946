#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QStringDecoder>
#include <cstdio>
#include <set>

namespace platform::settings_file {
namespace {

// Less room than this on the file system counts as full: a store file is a few hundred bytes.
constexpr qint64 kLeastFreeBytes = 4096;

qint64& spaceLimit() {
    static qint64 limit = -1;
    return limit;
}

bool validUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The number of distinct section and key pairs, read line by line without the INI reader's
// rules for quotes and escapes: what a whole read must at least produce.
std::size_t scannedKeyCount(const QByteArray& bytes) {
    std::set<QByteArray> keys;
    QByteArray section;
    for (const QByteArray& rawLine : bytes.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            section = line;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            keys.insert(section + '\n' + line.left(equals).trimmed());
    }
    return keys.size();
}

Values readValues(const QString& path, bool& readWithoutError) {
    QSettings reader(path, QSettings::IniFormat);
    Values values;
    for (const QString& key : reader.allKeys())
        values.emplace(key, reader.value(key));
    readWithoutError = reader.status() == QSettings::NoError;
    return values;
}

// The nearest folder on the way to the file that exists already.
QFileInfo existingFolder(const QString& path) {
    QDir folder = QFileInfo(path).absoluteDir();
    while (!folder.exists() && !folder.isRoot()) {
        const QFileInfo blocking(folder.absolutePath());
        if (blocking.exists())
            return blocking;
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    }
    return QFileInfo(folder.absolutePath());
}

qint64 freeBytes(const QString& folder) {
    const QStorageInfo storage(folder);
    qint64 free = storage.isValid() ? storage.bytesAvailable() : kLeastFreeBytes;
    if (spaceLimit() >= 0)
        free = std::min(free, spaceLimit());
    return free;
}

QString temporaryPath(const QString& path) {
    static int written = 0;
    return path +
           QStringLiteral(".new-%1-%2").arg(QCoreApplication::applicationPid()).arg(++written);
}

bool writeTemporary(const QString& temporary, const Values& values) {
    {
        QSettings writer(temporary, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            writer.setValue(key, value);
        writer.sync();
        if (writer.status() != QSettings::NoError)
            return false;
    }
    // With no keys the INI writer leaves no file, but an emptied store must still replace the old.
    if (!QFileInfo::exists(temporary)) {
        QFile empty(temporary);
        if (!empty.open(QIODevice::WriteOnly))
            return false;
    }
    if (spaceLimit() >= 0 && QFileInfo(temporary).size() > spaceLimit())
        return false;
    // The file must read back whole and hold every value, or it does not replace the old one.
    const Contents written = Read(temporary);
    return written.whole && written.problem == StoreProblem::None && written.values == values;
}

} // namespace

Contents Read(const QString& path) {
    Contents contents;
    const QFileInfo info(path);
    if (!info.exists() && !existingFolder(path).isFile())
        return contents;
    contents.problem = Check(path);
    if (contents.problem == StoreProblem::FileReadOnly ||
        contents.problem == StoreProblem::FolderReadOnly ||
        contents.problem == StoreProblem::DiskFull)
        contents.problem = StoreProblem::None; // reading still works
    if (contents.problem != StoreProblem::None)
        return contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.problem = StoreProblem::Unreadable;
        return contents;
    }
    contents.bytes = file.readAll();
    bool readWithoutError = false;
    contents.values = readValues(path, readWithoutError);
    contents.whole = readWithoutError && validUtf8(contents.bytes) &&
                     contents.values.size() >= scannedKeyCount(contents.bytes);
    return contents;
}

StoreProblem Write(const QString& path, const Values& values) {
    if (const StoreProblem problem = Check(path); problem != StoreProblem::None)
        return problem;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temporary = temporaryPath(path);
    if (writeTemporary(temporary, values) && std::rename(QFile::encodeName(temporary).constData(),
                                                         QFile::encodeName(path).constData()) == 0)
        return StoreProblem::None;
    const qint64 needed = QFileInfo(temporary).size() + kLeastFreeBytes;
    QFile::remove(temporary);
    const StoreProblem problem = Check(path, needed);
    return problem == StoreProblem::None ? StoreProblem::WriteFailed : problem;
}

StoreProblem Check(const QString& path, qint64 bytesNeeded) {
    const QFileInfo file(path);
    const QFileInfo folder = existingFolder(path);
    if (!folder.isDir())
        return StoreProblem::NotAFolder;
    if (file.exists() && !file.isFile())
        return StoreProblem::NotAFile;
    if (file.exists() && !file.isReadable())
        return StoreProblem::Unreadable;
    if (file.exists() && !file.isWritable())
        return StoreProblem::FileReadOnly;
    if (!folder.isWritable())
        return StoreProblem::FolderReadOnly;
    if (freeBytes(folder.absoluteFilePath()) < std::max(bytesNeeded, kLeastFreeBytes))
        return StoreProblem::DiskFull;
    return StoreProblem::None;
}

QString KeepAside(const QString& path) {
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stem;
    for (int count = 2; QFileInfo::exists(copy); ++count)
        copy = stem + QLatin1Char('-') + QString::number(count);
    return QFile::copy(path, copy) ? copy : QString();
}

void LimitSpace(qint64 bytes) {
    spaceLimit() = bytes;
}

} // namespace platform::settings_file
