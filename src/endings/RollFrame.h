#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The window onto the staff roll's credits sheet. The frame draws the sheet itself, at the
// place it is given, snapped to whole device pixels: a widget moves only by whole logical
// pixels, which at a display scale of 2 or 3 would move the sheet in visible steps.
class RollFrame : public QWidget {
public:
    using QWidget::QWidget;

    // The sheet to draw: the label's text, font and alignment within its parent's place in
    // this frame. Kept as a picture until the next call.
    void setSheet(const QLabel& sheet);
    // Moves the sheet's top edge to the given place in logical pixels (fractions allowed).
    void setSheetTop(double topPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_sheet;
    int m_sheetLeft = 0;
    double m_sheetTop = 0;
};
