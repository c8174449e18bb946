/*
 * Reads and writes the settings store's files directly on disk, outside the store's own reading
 * and writing.
 */
#include "support/StoreFiles.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QtTest>

void writeStoreFile(const QString& app, const QByteArray& bytes) {
    const QString path = platform::settingsFilePath(app);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY returns from this function and fails the test when the file cannot be opened.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
