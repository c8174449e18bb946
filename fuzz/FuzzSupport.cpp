#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString Folder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/qvn-fuzz-XXXXXX"));
    static const bool entered = QDir::setCurrent(folder.path());
    (void)entered;
    return folder.path();
}

QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = Folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void Require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace fuzz
