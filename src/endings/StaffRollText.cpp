#include "endings/StaffRoll.h"

#include "platform/GameFiles.h"
#include "platform/TextFiles.h"

namespace QVN {

QString StaffRollText() {
    const auto lines = platform::ReadLines(platform::GameFilePath(QStringLiteral("ROLL.p42")));
    QString text;
    for (const QString& line : lines.value_or(QStringList()))
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace QVN
