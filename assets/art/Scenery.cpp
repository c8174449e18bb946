/*
 * Draws scenery pieces straight into a caller's painter, each inside the area or at the point it
 * is given; most of them leave the pen and brush changed. Random-looking details, such as building
 * sizes, lit windows and star places, come from scatter, which turns a seed and an index into a
 * repeatable number in [0, 1). The same seed therefore always draws the same scene. Colours and
 * gradients come from the mix, lighter, darker and vertical helpers in Paint.
 */
#include "Scenery.h"

#include "Paint.h"

#include <cmath>

namespace art {

double scatter(int seed, int index) {
    // A small integer hash, so that every run draws the same scenery.
    unsigned int v = static_cast<unsigned int>(seed) * 747796405u +
                     static_cast<unsigned int>(index) * 2891336453u;
    // The shifts and multiplications spread every input bit across the result; unsigned arithmetic
    // wraps on overflow, which the mixing relies on.
    v ^= v >> 16;
    v *= 2246822519u;
    v ^= v >> 13;
    v *= 3266489917u;
    v ^= v >> 16;
    // Keeps the low 24 bits and divides by 2^24, so the result runs from 0 up to 16777215/16777216
    // and never reaches 1.
    return (v & 0xFFFFFF) / double(0x1000000);
}

void sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
    p.fillRect(area, vertical(area.top(), area.bottom(), top, bottom));
}

void cloud(QPainter& p, double x, double y, double size, const QColor& colour) {
    QPainterPath cloud;
    // A main puff and three smaller ones to its left, right and top.
    cloud.addEllipse(QPointF(x, y), size, size * 0.55);
    cloud.addEllipse(QPointF(x - size * 0.8, y + size * 0.15), size * 0.6, size * 0.4);
    cloud.addEllipse(QPointF(x + size * 0.85, y + size * 0.12), size * 0.65, size * 0.42);
    cloud.addEllipse(QPointF(x + size * 0.2, y - size * 0.35), size * 0.55, size * 0.45);
    // Winding fill with simplified() joins the four ellipses into one shape.
    cloud.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(
        vertical(y - size, y + size * 0.6, colour, mix(colour, QColor(180, 200, 230), 0.35)));
    p.drawPath(cloud.simplified());
}

void skyline(QPainter& p, const QRectF& area, const QColor& colour, bool night, int seed) {
    // Starting 10 pixels left of the area makes the first building run in from the edge; the last
    // one may run past the right edge.
    double x = area.left() - 10;
    int index = 0;
    while (x < area.right()) {
        // Each building draws three numbers: a width of 18 to 52, a height of 25 to 100 percent of
        // the area, then a tint. At night every window draws one more, so after the first building
        // the same seed gives different buildings by night than by day.
        const double width = 18 + 34 * scatter(seed, index++);
        const double height = area.height() * (0.25 + 0.75 * scatter(seed, index++));
        const QRectF building(x, area.bottom() - height, width, height);
        p.setPen(Qt::NoPen);
        p.setBrush(
            mix(colour, night ? QColor(10, 10, 30) : Qt::white, 0.15 * scatter(seed, index++)));
        p.drawRect(building);
        const QColor lit = night ? QColor(255, 225, 140) : lighter(colour, 0.35);
        // Windows are 3 by 3 on a 6 by 7 grid, kept inside the building's sides and away from its
        // top and bottom.
        for (double wy = building.top() + 5; wy < building.bottom() - 4; wy += 7) {
            for (double wx = building.left() + 3; wx < building.right() - 4; wx += 6) {
                // About 45 percent of night windows are lit; by day every window is drawn, in a
                // lighter shade of the building.
                if (night && scatter(seed, index++) < 0.55)
                    continue;
                p.fillRect(QRectF(wx, wy, 3, 3), lit);
            }
        }
        x += width + 2;
    }
}

void stars(QPainter& p, const QRectF& area, int count, int seed) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each star uses indices 3i to 3i + 2, so no two stars share numbers.
        const double x = area.left() + area.width() * scatter(seed, 3 * i);
        const double y = area.top() + area.height() * scatter(seed, 3 * i + 1);
        // Size and brightness share one number, so bigger stars are also brighter; size runs from
        // 0.6 to 2.2.
        const double size = 0.6 + 1.6 * scatter(seed, 3 * i + 2);
        QColor light(255, 250, 220);
        light.setAlphaF(0.5 + 0.5 * scatter(seed, 3 * i + 2));
        p.setBrush(light);
        // Only sizes above 1.8, the top eighth of the range, get a star shape; the rest are round
        // dots.
        if (size > 1.8)
            p.drawPath(star(x, y, size * 1.8, size * 0.5, 4));
        else
            p.drawEllipse(QPointF(x, y), size * 0.6, size * 0.6);
    }
}

void wall(QPainter& p, const QRectF& area, const QColor& colour) {
    p.fillRect(area,
               vertical(area.top(), area.bottom(), lighter(colour, 0.1), darker(colour, 0.08)));
}

void floor(QPainter& p, const QRectF& area, const QColor& colour, double vanishingX) {
    p.fillRect(area,
               vertical(area.top(), area.bottom(), darker(colour, 0.1), lighter(colour, 0.08)));
    p.setPen(QPen(darker(colour, 0.2), 1));
    // 25 lines fan out from 22-pixel spacing along the top to 60 along the bottom, so they
    // converge towards vanishingX above the area.
    for (int i = -12; i <= 12; ++i) {
        const double bottomX = vanishingX + i * 60;
        const double topX = vanishingX + i * 22;
        p.drawLine(QPointF(topX, area.top()), QPointF(bottomX, area.bottom()));
    }
    double y = area.top();
    // Each gap is 1.35 times the one before (5, 6.75, 9.1 and so on), so the rows widen towards
    // the bottom.
    double step = 5;
    while (y < area.bottom()) {
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        y += step;
        step *= 1.35;
    }
}

void windowFrame(QPainter& p, const QRectF& area, const QColor& frame, int panes) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame, 6));
    p.drawRect(area);
    p.setPen(QPen(frame, 4));
    // panes - 1 dividers split the glass into equal panes; a count of 1 or less draws none.
    for (int i = 1; i < panes; ++i) {
        const double x = area.left() + area.width() * i / panes;
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    // A pale reflection across the glass.
    QColor glare(255, 255, 255, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(glare);
    QPainterPath band;
    // The glare is a slanted band, from 10 to 18 percent of the width at the bottom to 30 to 38
    // percent at the top.
    band.moveTo(area.left() + area.width() * 0.1, area.bottom());
    band.lineTo(area.left() + area.width() * 0.3, area.top());
    band.lineTo(area.left() + area.width() * 0.38, area.top());
    band.lineTo(area.left() + area.width() * 0.18, area.bottom());
    band.closeSubpath();
    p.drawPath(band);
}

void plant(QPainter& p, double x, double bottom, double size) {
    QPainterPath pot;
    pot.moveTo(x - size * 0.3, bottom - size * 0.5);
    pot.lineTo(x + size * 0.3, bottom - size * 0.5);
    pot.lineTo(x + size * 0.22, bottom);
    pot.lineTo(x - size * 0.22, bottom);
    pot.closeSubpath();
    ink(p, pot, QColor(190, 110, 70));
    for (int i = 0; i < 9; ++i) {
        // Nine leaves at angles from -2.6 to about 2.08 radians, sweeping from upper left over the
        // right to lower left; each reaches 1.1 times as far vertically as horizontally.
        const double angle = -2.6 + i * 0.65 * 0.9;
        QPainterPath leaf;
        const QPointF base(x, bottom - size * 0.5);
        const QPointF tip(x + std::cos(angle) * size * 0.9,
                          bottom - size * 0.5 + std::sin(angle) * size * 1.1);
        leaf.moveTo(base);
        // Two curves bowing to opposite sides of the midpoint give each leaf its width.
        leaf.quadTo((base + tip) / 2 + QPointF(size * 0.15, -size * 0.1), tip);
        leaf.quadTo((base + tip) / 2 - QPointF(size * 0.15, -size * 0.1), base);
        // Three greens cycle with i % 3.
        ink(p, leaf, mix(QColor(70, 150, 80), QColor(120, 190, 90), (i % 3) / 3.0), 0.8);
    }
}

void desk(QPainter& p, const QRectF& top, const QColor& colour, bool monitor) {
    // The front panel hangs below the top at 1.6 times its height and is drawn first, so the top's
    // outline covers the join.
    inkRect(p, QRectF(top.left(), top.bottom(), top.width(), top.height() * 1.6),
            darker(colour, 0.2));
    inkRect(p, top, colour);
    if (!monitor)
        return;
    // The screen is 32 percent of the desk's width and 0.62 of that high, its top 0.75 screen
    // widths above the desk.
    const double w = top.width() * 0.32;
    const QRectF screen(top.center().x() - w / 2, top.top() - w * 0.75, w, w * 0.62);
    // The stand reaches 2 pixels into the desk top so no gap shows between them.
    inkRect(p, QRectF(screen.center().x() - 3, screen.bottom(), 6, top.top() - screen.bottom() + 2),
            QColor(80, 80, 90));
    QPainterPath body;
    body.addRoundedRect(screen, 2, 2);
    ink(p, body, QColor(60, 62, 72));
    p.fillRect(
        screen.adjusted(2, 2, -2, -2),
        vertical(screen.top(), screen.bottom(), QColor(120, 180, 230), QColor(70, 120, 190)));
    p.setPen(QPen(QColor(230, 240, 255, 160), 1));
    // Three highlight lines, each 3 pixels shorter than the one before.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(screen.left() + 5, screen.top() + 6 + i * 4),
                   QPointF(screen.right() - 8 - i * 3, screen.top() + 6 + i * 4));
    // Papers beside the screen.
    p.setPen(QPen(QColor(180, 180, 180), 0.8));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(top.left() + 4, top.top() + 2, top.width() * 0.2, top.height() * 0.5));
}

} // namespace art
