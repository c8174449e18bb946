#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <algorithm>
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

// What a plain line scan finds, without the INI reader's rules for quotes and escapes: the
// distinct section and key pairs a whole read must produce at least, and whether some line is
// neither blank, a comment, a section nor a key, which the reader drops.
struct Scan {
    std::size_t keys = 0;
    bool strayLines = false;
};

Scan scanLines(const QByteArray& bytes) {
    std::set<QByteArray> keys;
    QByteArray section;
    Scan scan;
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
        else
            scan.strayLines = true;
    }
    scan.keys = keys.size();
    return scan;
}

// The INI reader keeps what it parsed by file name and trusts it while the file's size and time
// stamp (to the millisecond) stay the same, which a rewrite can match. So it reads a private
// copy under a name never used before, or the file itself when no copy can be made.
Values parseIni(const QString& path, const QByteArray& bytes) {
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/qvn-store-XXXXXX.ini"));
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    const QSettings reader(copied ? copy.fileName() : path, QSettings::IniFormat);
    // Broken section lines can make the reader list keys it then has no value for ("/", "/A");
    // they carry nothing, and written back they would make a file that never reads whole.
    Values values;
    for (const QString& key : reader.allKeys()) {
        if (const QVariant value = reader.value(key); value.isValid())
            values.emplace(key, value);
    }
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

// What keeps the file from being read; a file that cannot be written, or a full disk, still
// reads. Asking only this leaves out the free-space query, which reads the mount table.
StoreProblem readingObstacle(const QString& path) {
    const QFileInfo file(path);
    if (!existingFolder(path).isDir())
        return StoreProblem::NotAFolder;
    if (file.exists() && !file.isFile())
        return StoreProblem::NotAFile;
    if (file.exists() && !file.isReadable())
        return StoreProblem::Unreadable;
    return StoreProblem::None;
}

QString temporaryPath(const QString& path) {
    static int written = 0;
    return path +
           QStringLiteral(".new-%1-%2").arg(QCoreApplication::applicationPid()).arg(++written);
}

bool writeTemporary(const QString& temporary, const Values& values,
                    const QStringList& changedKeys) {
    // One left by a process that was killed while writing would be read in by the writer.
    QFile::remove(temporary);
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
    // The file must read back whole and hold the changes, or it does not replace the old one.
    const Contents written = read(temporary);
    if (!written.whole || written.problem != StoreProblem::None)
        return false;
    return std::all_of(changedKeys.begin(), changedKeys.end(), [&](const QString& key) {
        const auto wanted = values.find(key);
        const auto found = written.values.find(key);
        if (wanted == values.end())
            return found == written.values.end();
        return found != written.values.end() && found->second == wanted->second;
    });
}

} // namespace

Contents read(const QString& path) {
    Contents contents;
    const QFileInfo info(path);
    if (!info.exists() && !existingFolder(path).isFile())
        return contents;
    contents.problem = readingObstacle(path);
    if (contents.problem != StoreProblem::None)
        return contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.problem = StoreProblem::Unreadable;
        return contents;
    }
    contents.bytes = file.readAll();
    contents.values = parseIni(path, contents.bytes);
    const Scan scan = scanLines(contents.bytes);
    contents.whole =
        validUtf8(contents.bytes) && !scan.strayLines && contents.values.size() >= scan.keys;
    return contents;
}

StoreProblem write(const QString& path, const Values& values, const QStringList& changedKeys) {
    if (const StoreProblem problem = check(path); problem != StoreProblem::None)
        return problem;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temporary = temporaryPath(path);
    if (writeTemporary(temporary, values, changedKeys) &&
        std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) == 0)
        return StoreProblem::None;
    const qint64 needed = QFileInfo(temporary).size() + kLeastFreeBytes;
    QFile::remove(temporary);
    const StoreProblem problem = check(path, needed);
    return problem == StoreProblem::None ? StoreProblem::WriteFailed : problem;
}

StoreProblem check(const QString& path, qint64 bytesNeeded) {
    if (const StoreProblem problem = readingObstacle(path); problem != StoreProblem::None)
        return problem;
    const QFileInfo file(path);
    const QFileInfo folder = existingFolder(path);
    if (file.exists() && !file.isWritable())
        return StoreProblem::FileReadOnly;
    if (!folder.isWritable())
        return StoreProblem::FolderReadOnly;
    if (freeBytes(folder.absoluteFilePath()) < std::max(bytesNeeded, kLeastFreeBytes))
        return StoreProblem::DiskFull;
    return StoreProblem::None;
}

QString keepAside(const QString& path) {
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stem;
    for (int count = 2; QFileInfo::exists(copy); ++count)
        copy = stem + QLatin1Char('-') + QString::number(count);
    return QFile::copy(path, copy) ? copy : QString();
}

void limitSpace(qint64 bytes) {
    spaceLimit() = bytes;
}

} // namespace platform::settings_file
