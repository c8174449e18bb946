#pragma once

#include <QColor>

class QWidget;

namespace ui {

// Fills the widget with a back colour of its own; with a fore colour, its text takes that too.
void setColours(QWidget& widget, const QColor& back, const QColor& fore = QColor());

} // namespace ui
