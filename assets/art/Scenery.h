#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Pieces of scenery that several backgrounds share: skies, clouds, skylines, windows, floors.
namespace art {

void sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);
void cloud(QPainter& p, double x, double y, double size, const QColor& colour = Qt::white);
// A row of buildings along the bottom edge of the area; lit windows at night.
void skyline(QPainter& p, const QRectF& area, const QColor& colour, bool night, int seed);
void stars(QPainter& p, const QRectF& area, int count, int seed);
// A wall with a soft vertical light.
void wall(QPainter& p, const QRectF& area, const QColor& colour);
// A floor of tiles or boards drawn in perspective towards a centre point.
void floor(QPainter& p, const QRectF& area, const QColor& colour, double vanishingX);
void windowFrame(QPainter& p, const QRectF& area, const QColor& frame, int panes);
void plant(QPainter& p, double x, double bottom, double size);
void desk(QPainter& p, const QRectF& top, const QColor& colour, bool monitor);
// Small deterministic pseudo-random numbers for scattering details.
double scatter(int seed, int index);

} // namespace art
