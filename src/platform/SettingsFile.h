#pragma once

#include "platform/SettingsStore.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <map>

// Reading, checking and replacing one store file; used by the settings store only.
namespace platform::settings_file {

using Values = std::map<QString, QVariant>;

struct Contents {
    Values values;
    QByteArray bytes;
    // False when the INI reader took in fewer keys than the file holds (an unterminated quote
    // swallows every line after it), a line is neither a key, a section nor a comment, or the
    // text is not valid UTF-8.
    bool whole = true;
    StoreProblem problem = StoreProblem::None;
};

// A missing file reads as empty and whole.
Contents read(const QString& path);

// Writes a complete new file beside the old one, checks that it reads whole and holds the
// changed keys as given (absent when not in values), and puts it in the old one's place. Other
// values are not compared: one read from a damaged file may not survive the INI writer's
// escapes unchanged, and must not stop every later save.
StoreProblem write(const QString& path, const Values& values, const QStringList& changedKeys);

// What stands in the way of reading or writing the file, judged from the file system.
StoreProblem check(const QString& path, qint64 bytesNeeded = 0);

// Copies the file to "<name>.damaged-<date and time>"; the copy's path, or empty on failure.
QString keepAside(const QString& path);

void limitSpace(qint64 bytes);

} // namespace platform::settings_file
