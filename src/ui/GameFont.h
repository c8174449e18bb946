#pragma once

#include <QFont>

namespace ui {

// The game's proportional gothic face at the given size (IPAPGothic stands in for it).
inline QFont gameFont(double pointSize, bool bold = false) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace ui
