/*
 * Gives fuzz targets one temporary folder per process, made the working directory on first use,
 * through which inputs are written and read back. require aborts on a broken property.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString folder() {
    // Static, so it is created once per process and removed when the process ends normally.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/qvn-fuzz-XXXXXX"));
    static const bool entered = QDir::setCurrent(folder.path());
    (void)entered;
    return folder.path();
}

QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = folder() + QLatin1Char('/') + name;
    QFile file(path);
    // Truncation keeps a shorter input from leaving an earlier one's tail. The path is returned
    // even when the write fails.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace fuzz
