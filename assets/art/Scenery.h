#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Pieces of scenery that several backgrounds share: skies, clouds, skylines, windows, floors.
namespace art {

void Sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);
void Cloud(QPainter& p, double x, double y, double size, const QColor& colour = Qt::white);
// A row of buildings along the bottom edge of the area; lit windows at night.
void Skyline(QPainter& p, const QRectF& area, const QColor& colour, bool night, int seed);
void Stars(QPainter& p, const QRectF& area, int count, int seed);
// A wall with a soft vertical light.
void Wall(QPainter& p, const QRectF& area, const QColor& colour);
// A floor of tiles or boards drawn in perspective towards a centre point.
void Floor(QPainter& p, const QRectF& area, const QColor& colour, double vanishingX);
void WindowFrame(QPainter& p, const QRectF& area, const QColor& frame, int panes);
void Plant(QPainter& p, double x, double bottom, double size);
void Desk(QPainter& p, const QRectF& top, const QColor& colour, bool monitor);
// Small deterministic pseudo-random numbers for scattering details.
double Scatter(int seed, int index);

} // namespace art
