/*
 * Gives a test a throwaway working directory, so relative file names the game opens resolve inside
 * it. The constructor remembers the current path and switches into the QTemporaryDir. The
 * destructor switches back before the directory member is destroyed and removed.
 */
#include "support/DataDirectory.h"

#include <QDir>
#include <QFile>
#include <QImage>

DataDirectory::DataDirectory() : m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

DataDirectory::~DataDirectory() {
    QDir::setCurrent(m_previous);
}

void DataDirectory::write(const QString& name, const QByteArray& bytes) const {
    QFile file(m_dir.filePath(name));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void DataDirectory::picture(const QString& key, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // Saved as PNG data under the .p42 suffix.
    image.save(m_dir.filePath(key + ".p42"), "PNG");
}
