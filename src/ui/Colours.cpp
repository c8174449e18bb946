/*
 * Sets a widget's window colour and, when one is given, its text colour.
 */
#include "ui/Colours.h"

#include <QPalette>
#include <QWidget>

namespace ui {

void setColours(QWidget& widget, const QColor& back, const QColor& fore) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, back);
    if (fore.isValid())
        palette.setColor(QPalette::WindowText, fore);
    widget.setPalette(palette);
    // Without auto-fill, the palette's window colour is not painted behind the widget.
    widget.setAutoFillBackground(true);
}

} // namespace ui
