#pragma once

#include "Cast.h"

#include <QImage>
#include <QPainter>

// Single pictures and props of the story that are not figures of the cast.
namespace art {

// The bar's wooden table, as in the bar background.
void barTable(QPainter& painter, const QRectF& area);
// The partner's hands around a glass on the bar table; the picture starts at its position.
QImage handsWithGlass(QPointF at, double centreX, double tableTop);
// Speed lines and a big sound word for the partner bursting into the room.
QImage burstingIn(QPointF at);
QImage volleyball(int size);
// A dreamy thought bubble with the heroine in it.
QImage daydreamOf(Member heroine);
// The robot president, placed by the centre of his mouth grille.
QImage presidentRobot(QPointF at, QPointF mouth);
QImage presidentRobotTalking(QPointF at, QPointF mouth);
QImage theEnd();

} // namespace art
