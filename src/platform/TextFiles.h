#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Text data files of the game, written in UTF-8 (with or without byte-order mark) or CP932.
namespace platform {

// The whole file decoded; nothing when it cannot be read.
std::optional<QString> readTextFile(const QString& path);

// The file's lines without their line ends; a last line without a line end is included.
std::optional<QStringList> readLines(const QString& path);

// Reads fields one after another: fields are separated by commas or line ends, surrounding
// blanks are dropped, and a field in double quotes is taken without its quotes (commas inside
// it belong to the field).
class FieldReader {
public:
    explicit FieldReader(QString text);
    static std::optional<FieldReader> open(const QString& path);

    bool atEnd() const;
    QString next();

private:
    void skipBlanks();
    QString m_text;
    qsizetype m_position = 0;
};

} // namespace platform
