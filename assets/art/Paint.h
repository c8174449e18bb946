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
QImage Canvas(int width, int height);
void SetDrawingScale(int scale);
int DrawingScale();
// A painter on the canvas with antialiasing switched on.
void Prepare(QPainter& painter);

QColor Mix(const QColor& a, const QColor& b, double amountOfB);
QColor Darker(const QColor& colour, double amount = 0.25);
QColor Lighter(const QColor& colour, double amount = 0.25);

// Fills the path with a flat colour and outlines it with a thin darker line (the "ink" line
// of the drawing style).
void Ink(QPainter& painter, const QPainterPath& path, const QColor& fill, double lineWidth = 1.2);
void Ink(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& line,
         double lineWidth = 1.2);

// A rectangle filled and outlined in the ink style.
void InkRect(QPainter& painter, const QRectF& rect, const QColor& fill, double lineWidth = 1.2);
void InkRect(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& line,
             double lineWidth = 1.2);

QLinearGradient Vertical(double top, double bottom, const QColor& upper, const QColor& lower);

// The game's gothic face. Pictures with text come out the same on every machine only when
// they are drawn with it, so the generator refuses to draw without it.
inline const QString kGothicFace = QStringLiteral("IPAPGothic");
bool HasGothicFace();

// Text drawn with the game's gothic face, centred in the rectangle.
void Caption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
             const QColor& colour, bool bold = true);
// The same with a contrasting outline around each glyph, for titles over pictures.
void OutlinedCaption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
                     const QColor& fill, const QColor& outline, double outlineWidth);

// A five- or many-pointed star or sparkle centred at (x, y).
QPainterPath Star(double x, double y, double outerRadius, double innerRadius, int points);

} // namespace art
