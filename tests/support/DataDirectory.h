#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary working directory for the game's data files while a test runs; the previous
// working directory comes back when it goes.
class DataDirectory {
public:
    DataDirectory();
    ~DataDirectory();
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    void write(const QString& name, const QByteArray& bytes) const;
    // A plain picture file key + ".p42" of the given size.
    void picture(const QString& key, int width, int height) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
