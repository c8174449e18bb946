#pragma once

#include <QByteArray>
#include <QString>

// The settings store's files as they lie on disk, for tests that damage them or look at them.

// Writes the application's store file with exactly these bytes, making its folder first.
void writeStoreFile(const QString& app, const QByteArray& bytes);

// The whole file, or empty when it cannot be read.
QByteArray fileBytes(const QString& path);
