/*
 * Reads the game's text data files and splits them into lines or comma-separated fields. decode
 * tries strict UTF-8 first and drops a leading byte-order mark. If the bytes are not valid UTF-8,
 * it uses the Shift_JIS decoder, and Latin-1 when that codec is unavailable. readLines and
 * FieldReader::open both go through readTextFile. FieldReader keeps one position into the whole
 * text, and each next() call consumes a field and its separator.
 */
#include "platform/TextFiles.h"

#include <QFile>
#include <QStringDecoder>

namespace platform {
namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString decode(const QByteArray& bytes) {
    // hasError covers the whole buffer, so a single invalid byte anywhere sends the entire file to
    // the fallback decoders.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    // When Qt has no such codec, isValid is false and each byte becomes one Latin-1 character.
    QStringDecoder cp932("Shift_JIS");
    if (cp932.isValid())
        return cp932.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

std::optional<QString> readTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(file.readAll());
}

std::optional<QStringList> readLines(const QString& path) {
    const auto text = readTextFile(path);
    if (!text)
        return std::nullopt;
    QString normalised = *text;
    // CRLF must be folded before lone CRs. Otherwise "\r\n" would become two line ends, with an
    // empty line between them.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    // split leaves an empty last element after a final line end: "a\nb\n" gives ["a","b",""], then
    // ["a","b"]. An empty file gives [""], which becomes an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

FieldReader::FieldReader(QString text) : m_text(std::move(text)) {
    // Leading blanks and line ends are skipped here, so atEnd is already true for text that holds
    // only whitespace.
    skipBlanks();
}

std::optional<FieldReader> FieldReader::open(const QString& path) {
    auto text = readTextFile(path);
    if (!text)
        return std::nullopt;
    return FieldReader(std::move(*text));
}

bool FieldReader::atEnd() const {
    return m_position >= m_text.size();
}

void FieldReader::skipBlanks() {
    while (m_position < m_text.size() &&
           (isBlank(m_text[m_position]) || isLineEnd(m_text[m_position])))
        ++m_position;
}

QString FieldReader::next() {
    QString field;
    // A quoted field runs to the next double quote, or to the end of the text if there is none.
    // Anything after the closing quote, up to the comma or line end, is dropped. For example,
    // `"a,b" x,c` yields "a,b" and then "c".
    if (m_position < m_text.size() && m_text[m_position] == QLatin1Char('"')) {
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_position + 1);
        const qsizetype end = close < 0 ? m_text.size() : close;
        field = m_text.mid(m_position + 1, end - m_position - 1);
        m_position = close < 0 ? end : end + 1;
        while (m_position < m_text.size() && m_text[m_position] != QLatin1Char(',') &&
               !isLineEnd(m_text[m_position]))
            ++m_position;
    } else {
        const qsizetype start = m_position;
        while (m_position < m_text.size() && m_text[m_position] != QLatin1Char(',') &&
               !isLineEnd(m_text[m_position]))
            ++m_position;
        // An unquoted field is trimmed, so " a ,b" yields "a".
        field = m_text.mid(start, m_position - start).trimmed();
    }
    if (m_position < m_text.size() && m_text[m_position] == QLatin1Char(','))
        ++m_position;
    while (m_position < m_text.size() && isBlank(m_text[m_position]))
        ++m_position;
    // After a line end, every following blank and line end is skipped, so empty lines give no
    // fields. A trailing comma before a line end gives no empty field either: "a,\nb" yields "a"
    // and then "b". "a,,b" still yields an empty field between them.
    if (m_position < m_text.size() && isLineEnd(m_text[m_position]))
        skipBlanks();
    return field;
}

} // namespace platform
