#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Small drawing helpers shared by every picture of the generator.
namespace art {

// A transparent canvas of the given size, ready for painting with antialiasing. Its size and
// every coordinate painted on it are in 1x pixels; at a drawing scale of 2 or 3 it holds that
// many times the pixels, so the same drawing comes out sharp for larger windows.
QImage canvas(int width, int height);
void setDrawingScale(int scale);
int drawingScale();
// A painter on the canvas with antialiasing switched on.
void prepare(QPainter& painter);

QColor mix(const QColor& a, const QColor& b, double amountOfB);
QColor darker(const QColor& colour, double amount = 0.25);
QColor lighter(const QColor& colour, double amount = 0.25);

// Fills the path with a flat colour and outlines it with a thin darker line (the "ink" line
// of the drawing style).
void ink(QPainter& painter, const QPainterPath& path, const QColor& fill, double lineWidth = 1.2);
void ink(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& line,
         double lineWidth = 1.2);

// A rectangle filled and outlined in the ink style.
void inkRect(QPainter& painter, const QRectF& rect, const QColor& fill, double lineWidth = 1.2);
void inkRect(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& line,
             double lineWidth = 1.2);

QLinearGradient vertical(double top, double bottom, const QColor& upper, const QColor& lower);

// The game's gothic face. Pictures with text come out the same on every machine only when
// they are drawn with it, so the generator refuses to draw without it.
inline const QString kGothicFace = QStringLiteral("IPAPGothic");
bool hasGothicFace();

// Text drawn with the game's gothic face, centred in the rectangle.
void caption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
             const QColor& colour, bool bold = true);
// The same with a contrasting outline around each glyph, for titles over pictures.
void outlinedCaption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
                     const QColor& fill, const QColor& outline, double outlineWidth);

// A five- or many-pointed star or sparkle centred at (x, y).
QPainterPath star(double x, double y, double outerRadius, double innerRadius, int points);

} // namespace art
