/*
 * Builds the roll text from the file's lines. When readLines yields no value, value_or treats it
 * as no lines and the result is empty.
 */
#include "endings/StaffRoll.h"

#include "platform/GameFiles.h"
#include "platform/TextFiles.h"

namespace QVN {

QString staffRollText() {
    const auto lines = platform::readLines(platform::gameFilePath(QStringLiteral("ROLL.p42")));
    QString text;
    for (const QString& line : lines.value_or(QStringList()))
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace QVN
