#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void RegisterGameFonts() {
    QFont::insertSubstitutions(
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               QStringList{QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"),
                               QStringList{QStringLiteral("IPAPMincho")});
}

} // namespace platform
