/*
 * Paints the closing image of a heroine's ending. sceneOf picks a background painter for her,
 * together with where she stands, her outfit and her expression. epilogue makes the canvas, runs
 * that painter and then draws her figure on top, with her mouth at y = 150, a head size of 105 and
 * a blush. The backgrounds are built from the primitives in Paint.h and Scenery.h and from the
 * local helpers glow and cherryTree. Any member without a case of her own gets the blossom scene.
 */
#include "Backgrounds.h"

#include "Paint.h"
#include "Scenery.h"

#include <cmath>

namespace art {

namespace {

// The full-scene rectangle, local to this file.
const QRectF kAll(0, 0, kSceneWidth, kSceneHeight);

// A soft light: a radial gradient from the colour at 60% opacity in the centre to fully
// transparent at radius. light is taken by value, so changing its alpha does not touch the
// caller's colour. The painter's pen stays NoPen and its brush stays the gradient.
void glow(QPainter& p, QPointF at, double radius, QColor light) {
    QRadialGradient glow(at, radius);
    QColor outer = light;
    outer.setAlphaF(0);
    light.setAlphaF(0.6);
    glow.setColorAt(0, light);
    glow.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, radius, radius);
}

void beach(QPainter& p) {
    sky(p, QRectF(0, 0, kSceneWidth, 200), QColor(250, 140, 90), QColor(255, 210, 150));
    glow(p, QPointF(90, 170), 120, QColor(255, 240, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 170));
    p.drawEllipse(QPointF(90, 175), 34, 34);
    // The sea band starts at 190. The sun's disc reaches down to 209, so the sea covers its lower
    // part and it seems to sink into the water.
    p.fillRect(QRectF(0, 190, kSceneWidth, 70),
               vertical(190, 260, QColor(240, 130, 110), QColor(90, 110, 170)));
    p.setPen(QPen(QColor(255, 220, 170, 180), 2));
    // Both ends of each streak move 8 px inward per row around x = 90. The widths shrink from 80
    // px to nothing at i = 5, then grow again as the ends pass each other.
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(50 + i * 8, 200 + i * 7), QPointF(130 - i * 8, 200 + i * 7));
    p.fillRect(QRectF(0, 255, kSceneWidth, 105),
               vertical(255, 360, QColor(240, 200, 150), QColor(220, 170, 120)));
    // Foam where the waves run up the sand, gulls over the sea, a parasol and shells.
    p.setPen(QPen(QColor(255, 250, 240, 220), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Six foam curves 85 px apart, starting at x = -10. Each is 84 px long with one rise and one
    // dip around y = 258, so together they span past the right edge.
    for (int i = 0; i < 6; ++i) {
        QPainterPath foam;
        const double x = i * 85 - 10;
        foam.moveTo(x, 258);
        foam.quadTo(x + 20, 252, x + 42, 258);
        foam.quadTo(x + 62, 264, x + 84, 258);
        p.drawPath(foam);
    }
    p.setPen(QPen(QColor(70, 60, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF gull : {QPointF(300, 60), QPointF(340, 85), QPointF(385, 55)}) {
        QPainterPath wings;
        wings.moveTo(gull + QPointF(-9, 0));
        wings.quadTo(gull + QPointF(-4, -6), gull);
        wings.quadTo(gull + QPointF(4, -6), gull + QPointF(9, 0));
        p.drawPath(wings);
    }
    p.setPen(QPen(QColor(120, 90, 70), 3));
    p.drawLine(QPointF(440, 215), QPointF(452, 350));
    // Six canopy panels fan out from the pole's top. Their angles run from π to 2π in steps of
    // π/6, so sin is never positive and the rim rises from 20 px below the top at the sides to 8
    // px above it in the middle.
    for (int i = 0; i < 6; ++i) {
        QPainterPath panel;
        const double a0 = M_PI + i * M_PI / 6;
        const QPointF top(440, 215);
        panel.moveTo(top);
        // The rim is an ellipse 75 px wide and 28 px tall, shifted 20 px down. The fan reaches
        // from x = 365 to 515, past the right edge.
        panel.lineTo(top + QPointF(75 * std::cos(a0), 28 * std::sin(a0) + 20));
        panel.lineTo(top +
                     QPointF(75 * std::cos(a0 + M_PI / 6), 28 * std::sin(a0 + M_PI / 6) + 20));
        panel.closeSubpath();
        ink(p, panel, i % 2 ? QColor(250, 250, 245) : QColor(60, 140, 210), 1);
    }
    for (int i = 0; i < 8; ++i) {
        p.setPen(QPen(QColor(200, 150, 120), 1));
        p.setBrush(QColor(255, 225, 215));
        // Shells are scattered over x 30 to 460 and y 290 to 355, assuming scatter values between
        // 0 and 1.
        p.drawEllipse(QPointF(30 + 430 * scatter(61, i), 290 + 65 * scatter(62, i)), 3.5, 2.5);
    }
    QPainterPath ball;
    ball.addEllipse(QPointF(420, 320), 22, 22);
    ink(p, ball, QColor(250, 250, 245));
    p.setPen(QPen(QColor(60, 100, 200), 3));
    // Qt takes arc angles in sixteenths of a degree, so this is a 120° arc starting at 30°.
    p.drawArc(QRectF(398, 298, 44, 44), 30 * 16, 120 * 16);
}

void garden(QPainter& p) {
    sky(p, QRectF(0, 0, kSceneWidth, 220), QColor(120, 180, 240), QColor(225, 240, 250));
    cloud(p, 100, 60, 24);
    cloud(p, 400, 40, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 190, 110));
    // Two overlapping hills. Their lower halves are covered by the lawn fill that follows.
    p.drawEllipse(QPointF(120, 260), 260, 80);
    p.setBrush(QColor(110, 175, 95));
    p.drawEllipse(QPointF(420, 270), 240, 80);
    p.fillRect(QRectF(0, 270, kSceneWidth, 90), QColor(100, 165, 90));
    // A white fence along the back of the flower beds, and a stepping-stone path.
    for (int i = 0; i < 25; ++i)
        inkRect(p, QRectF(i * 20 + 2, 232, 9, 38), QColor(250, 250, 245), 1);
    // The two rails are drawn after the 25 pickets, which stand 20 px apart (the last one runs
    // past the right edge), so the rails cross over every picket.
    inkRect(p, QRectF(0, 240, kSceneWidth, 5), QColor(245, 245, 240), 1);
    inkRect(p, QRectF(0, 256, kSceneWidth, 5), QColor(245, 245, 240), 1);
    // Each stepping stone lies 16 px lower and 12 px further right than the one before, and grows
    // by 3 px across and 1.5 px down, so the path comes toward the viewer.
    for (int i = 0; i < 5; ++i) {
        QPainterPath stone;
        stone.addEllipse(QPointF(150 + i * 12, 285 + i * 16), 16 + i * 3, 5 + i * 1.5);
        ink(p, stone, QColor(200, 195, 185), 1);
    }
    // 140 five-pointed flowers over the bed from y = 240 down, with sizes jittered by scatter.
    for (int i = 0; i < 140; ++i) {
        const double x = kSceneWidth * scatter(71, i);
        const double y = 240 + 120 * scatter(72, i);
        // The hue is 265 plus up to 30 times a scatter value, keeping the flowers in one narrow
        // band of colour.
        p.setBrush(QColor::fromHsv(265 + static_cast<int>(30 * scatter(73, i)), 120, 240));
        p.drawPath(star(x, y, 4 + 3 * scatter(74, i), 2, 5));
    }
}

void cafe(QPainter& p) {
    wall(p, QRectF(0, 0, kSceneWidth, 260), QColor(200, 160, 120));
    const QRectF window(30, 40, 200, 150);
    sky(p, window, QColor(150, 200, 240), QColor(230, 240, 250));
    skyline(p, QRectF(30, 120, 200, 70), QColor(170, 185, 205), false, 75);
    windowFrame(p, window, QColor(110, 70, 45), 2);
    p.fillRect(QRectF(0, 260, kSceneWidth, 100),
               vertical(260, 360, QColor(130, 85, 55), QColor(100, 60, 40)));
    // Three shades 70 px apart, each 20 px wide on top and 40 px at the bottom. Each glow is
    // centred 10 px below its shade.
    for (int i = 0; i < 3; ++i) {
        QPainterPath lampShade;
        lampShade.moveTo(280 + i * 70, 30);
        lampShade.lineTo(300 + i * 70, 30);
        lampShade.lineTo(310 + i * 70, 50);
        lampShade.lineTo(270 + i * 70, 50);
        lampShade.closeSubpath();
        ink(p, lampShade, QColor(60, 90, 80));
        glow(p, QPointF(290 + i * 70, 60), 50, QColor(255, 220, 150));
    }
    // A shelf of cups and jars, the menu board and a plant by the window.
    inkRect(p, QRectF(250, 150, 220, 8), QColor(120, 80, 55), 1);
    for (int i = 0; i < 7; ++i) {
        QPainterPath item;
        // The odd items are tall 18 x 26 jars and the even ones low 22 x 16 cups. Both end at y =
        // 150, the shelf's top, so all of them stand on the shelf.
        if (i % 2)
            item.addRoundedRect(QRectF(262 + i * 30, 124, 18, 26), 4, 4);
        else
            item.addRoundedRect(QRectF(260 + i * 30, 134, 22, 16), 3, 3);
        ink(p, item, i % 2 ? QColor(210, 170, 110) : QColor(245, 240, 230), 1);
    }
    inkRect(p, QRectF(300, 175, 120, 70), QColor(45, 55, 50), 2);
    caption(p, QRectF(300, 178, 120, 22), QStringLiteral("MENU"), 14, QColor(245, 240, 225), true);
    p.setPen(QPen(QColor(230, 225, 210), 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(312, 210 + i * 11), QPointF(405, 210 + i * 11));
    plant(p, 245, 262, 60);
    inkRect(p, QRectF(0, 288, kSceneWidth, 10), QColor(150, 100, 65), 1);
    QPainterPath cup;
    cup.addRoundedRect(QRectF(400, 300, 30, 24), 5, 5);
    ink(p, cup, QColor(250, 250, 250));
    p.setPen(QPen(QColor(230, 230, 230, 150), 2));
    // Two steam lines rise 14 px from just above the cup and lean outward.
    p.drawLine(QPointF(410, 296), QPointF(406, 282));
    p.drawLine(QPointF(420, 296), QPointF(424, 282));
}

void amusement(QPainter& p) {
    sky(p, kAll, QColor(90, 70, 160), QColor(250, 170, 140));
    stars(p, QRectF(0, 0, kSceneWidth, 120), 30, 76);
    const QPointF hub(110, 170);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hub, 100, 100);
    // Twelve spokes 30° apart, with a gondola centred on each rim point. The gondolas' hue steps
    // 30 per gondola.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF rim(hub.x() + 100 * std::cos(a), hub.y() + 100 * std::sin(a));
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
        p.drawLine(hub, rim);
        QPainterPath gondola;
        gondola.addRoundedRect(QRectF(rim.x() - 7, rim.y() - 4, 14, 12), 3, 3);
        // The gondolas are drawn after their spokes, so they cover the spoke ends on the rim.
        ink(p, gondola, QColor::fromHsv(i * 30, 160, 250), 1);
    }
    p.setPen(QPen(QColor(230, 230, 240), 5));
    // The two legs run from the hub down to the ground at 300. The ground fill from 295 covers
    // their lower ends.
    p.drawLine(hub, QPointF(60, 300));
    p.drawLine(hub, QPointF(160, 300));
    p.fillRect(QRectF(0, 295, kSceneWidth, 65), QColor(70, 60, 100));
    // Twenty lights 26 px apart along the ground's edge. The hue steps 40 and wraps at 360, so i =
    // 9 gives hue 0.
    for (int i = 0; i < 20; ++i)
        glow(p, QPointF(i * 26 + 8, 296), 10, QColor::fromHsv(i * 40 % 360, 120, 255));
}

void festival(QPainter& p) {
    sky(p, kAll, QColor(20, 25, 70), QColor(70, 50, 110));
    stars(p, QRectF(0, 0, kSceneWidth, 150), 40, 77);
    // Fireworks.
    const QPointF bursts[] = {QPointF(80, 70), QPointF(420, 60)};
    // Two bursts: orange on the left and blue on the right.
    for (int b = 0; b < 2; ++b) {
        const QColor colour = b == 0 ? QColor(255, 170, 80) : QColor(120, 220, 255);
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        // Eighteen rays 20° apart. Each runs from 12 to 45 px out, leaving the centre empty.
        for (int i = 0; i < 18; ++i) {
            const double a = i * M_PI / 9;
            p.drawLine(bursts[b] + QPointF(12 * std::cos(a), 12 * std::sin(a)),
                       bursts[b] + QPointF(45 * std::cos(a), 45 * std::sin(a)));
        }
    }
    // A string of lanterns and the stalls.
    p.setPen(QPen(QColor(40, 30, 30), 1.5));
    p.drawLine(QPointF(0, 140), QPointF(kSceneWidth, 130));
    for (int i = 0; i < 10; ++i) {
        // The string falls 10 px over the width, about 1 px per 48 px. Stepping the lanterns 48 px
        // across and 1 px up keeps each one hanging about 10 px under the string. For example, at
        // x = 24 the string is at y = 139.5 and the lantern centre is at 150.
        const QPointF at(24 + i * 48, 150 - i);
        glow(p, at, 24, QColor(255, 190, 100));
        QPainterPath lantern;
        lantern.addEllipse(at, 10, 13);
        ink(p, lantern, i % 2 ? QColor(240, 70, 60) : QColor(255, 240, 220), 1);
    }
    p.fillRect(QRectF(0, 250, kSceneWidth, 110), QColor(60, 40, 40));
    // Four awnings 115 px wide with 10 px gaps, alternating red and white.
    for (int i = 0; i < 4; ++i) {
        inkRect(p, QRectF(i * 125, 230, 115, 24),
                i % 2 ? QColor(230, 80, 70) : QColor(250, 250, 250), 1);
    }
}

void library(QPainter& p) {
    wall(p, QRectF(0, 0, kSceneWidth, 270), QColor(150, 110, 75));
    // Five shelves 50 px apart, each a 6 px board with 40 books 12 px apart. The last book, at x =
    // 472 and 9 px wide, reaches just past the right edge.
    for (int shelf = 0; shelf < 5; ++shelf) {
        p.fillRect(QRectF(0, 20 + shelf * 50, kSceneWidth, 6), QColor(100, 65, 40));
        // Each book is 38 px tall plus 6 times a scatter value. The index b + shelf * 40 is
        // different for every book on every shelf. The value cycles 140, 165, 190 with b % 3.
        for (int b = 0; b < 40; ++b)
            p.fillRect(QRectF(4 + b * 12, 26 + shelf * 50, 9, 38 + 6 * scatter(78, b + shelf * 40)),
                       QColor::fromHsv((b * 37 + shelf * 61) % 360, 100, 140 + (b % 3) * 25));
    }
    p.fillRect(QRectF(0, 270, kSceneWidth, 90),
               vertical(270, 360, QColor(140, 100, 70), QColor(110, 75, 50)));
    // Evening sun through a high window.
    QPainterPath beam;
    // A translucent quadrilateral from the top right corner down to the floor between x = 160 and
    // 300. It is drawn last, so it lightens everything it crosses.
    beam.moveTo(420, 0);
    beam.lineTo(480, 0);
    beam.lineTo(300, 360);
    beam.lineTo(160, 360);
    beam.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 150, 70));
    p.drawPath(beam);
}

void restaurant(QPainter& p) {
    sky(p, kAll, QColor(15, 20, 55), QColor(80, 60, 110));
    stars(p, QRectF(0, 0, kSceneWidth, 120), 50, 79);
    skyline(p, QRectF(0, 130, kSceneWidth, 130), QColor(30, 30, 60), true, 80);
    // The frame spans the whole upper part of the scene, so the night sky reads as one large
    // window.
    windowFrame(p, QRectF(0, 0, kSceneWidth, 260), QColor(40, 35, 45), 3);
    p.fillRect(QRectF(0, 260, kSceneWidth, 100), QColor(60, 40, 50));
    inkRect(p, QRectF(0, 290, kSceneWidth, 70), QColor(245, 240, 235), 1);
    // The glow is drawn before the candle, so the candle stays unfaded on top of it.
    glow(p, QPointF(430, 285), 50, QColor(255, 200, 120));
    p.fillRect(QRectF(426, 270, 8, 22), QColor(250, 245, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 80));
    // The flame sits above the candle's top at 270.
    p.drawEllipse(QPointF(430, 266), 3, 6);
}

// A cherry tree in full bloom: a dark trunk forking into branches, the crown built of many
// small clusters of blossom in three shades, the branches showing between them.
void cherryTree(QPainter& p, double x, double ground, double size, int seed) {
    const QColor bark(92, 60, 56);
    // The fork is 0.55 size above the ground. For example, size 110 on ground 262 puts the fork at
    // 201.5.
    const double fork = ground - size * 0.55;
    QPainterPath trunk;
    trunk.moveTo(x - size * 0.07, ground);
    trunk.cubicTo(x - size * 0.04, ground - size * 0.25, x - size * 0.08, fork + size * 0.1,
                  x - size * 0.02, fork);
    trunk.lineTo(x + size * 0.04, fork);
    // The trunk is 0.06 size wide at the fork and 0.16 size at the ground.
    trunk.cubicTo(x + size * 0.02, fork + size * 0.15, x + size * 0.05, ground - size * 0.2,
                  x + size * 0.09, ground);
    trunk.closeSubpath();
    ink(p, trunk, bark, 1.2);
    // Each tip is an offset from the fork, as a fraction of size.
    const QPointF tips[] = {
        {-0.62, -0.3}, {-0.35, -0.55}, {0.0, -0.68}, {0.38, -0.52}, {0.6, -0.25}};
    for (const QPointF& tip : tips) {
        QPainterPath branch;
        branch.moveTo(x, fork);
        // The control point lies at 0.4 of the tip's x offset and 0.2 of its y offset, so each
        // branch leaves the fork flat and bends up toward its tip.
        branch.quadTo(x + tip.x() * size * 0.4, fork + tip.y() * size * 0.2, x + tip.x() * size,
                      fork + tip.y() * size);
        // The branch width scales with the tree, 0.035 size.
        p.setPen(QPen(bark, size * 0.035, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(branch);
    }
    // Clusters: the shaded ones low and behind, the sunlit ones high and in front.
    const QColor shades[] = {{236, 150, 178}, {250, 186, 206}, {255, 222, 234}};
    // The layers are drawn in order, so the lightest shade, in layer 2, covers the other two.
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < 60; ++i) {
            // Gives each cluster its own scatter index. The indices stay distinct across seeds,
            // layers and clusters, since i stays below 100 and layer below 10.
            const int n = seed * 1000 + layer * 100 + i;
            const double angle = 6.2832 * scatter(91, n);
            // The square root pushes clusters toward the rim of the crown: a scatter value of 0.25
            // gives a reach of 0.5.
            const double reach = std::sqrt(scatter(92, n));
            // The crown is an ellipse 0.72 size across and 0.36 size tall on each side of its
            // centre, which lies 0.5 size above the fork. Each layer is lifted 0.05 size higher
            // than the one before.
            const QPointF at(x + std::cos(angle) * reach * size * 0.72,
                             fork - size * 0.5 + std::sin(angle) * reach * size * 0.36 -
                                 layer * size * 0.05);
            // Cluster radii run from 0.045 size plus up to 0.035 size times a scatter value. Each
            // cluster is drawn 0.8 times as tall as it is wide.
            const double r = size * (0.045 + 0.035 * scatter(93, n));
            // Only the front layer gets an outline, slightly darker than its fill.
            if (layer == 2)
                p.setPen(QPen(darker(shades[layer], 0.12), 0.8));
            else
                p.setPen(Qt::NoPen);
            p.setBrush(shades[layer]);
            p.drawEllipse(at, r, r * 0.8);
            // A few single flowers on the cluster, five petals around a darker heart.
            if (layer == 2 && i % 3 == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 244, 248));
                p.drawPath(star(at.x(), at.y(), r * 0.55, r * 0.3, 5));
                p.setBrush(QColor(220, 90, 130));
                p.drawEllipse(at, r * 0.1, r * 0.1);
            }
        }
    }
}

void blossoms(QPainter& p) {
    sky(p, kAll, QColor(110, 180, 245), QColor(230, 245, 255));
    cloud(p, 120, 60, 22);
    cloud(p, 330, 40, 16);
    // Far hills, then the park's lawn with a gravel path running back between the trees.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 190, 170));
    p.drawEllipse(QPointF(140, 270), 240, 60);
    p.setBrush(QColor(135, 180, 160));
    p.drawEllipse(QPointF(420, 275), 200, 50);
    p.fillRect(QRectF(0, 255, kSceneWidth, 105),
               vertical(255, 360, QColor(150, 205, 115), QColor(110, 170, 90)));
    // The gravel path is a trapezoid from 30 px wide at y = 255 to 270 px wide at the bottom. It
    // is kept as a path so the grass loop can test against it.
    QPainterPath path;
    path.moveTo(205, 255);
    path.lineTo(235, 255);
    path.lineTo(330, 360);
    path.lineTo(60, 360);
    path.closeSubpath();
    p.setBrush(vertical(255, 360, QColor(225, 210, 185), QColor(205, 185, 155)));
    p.drawPath(path);
    for (int i = 0; i < 50; ++i) {
        p.setPen(QPen(QColor(90, 150, 75), 1.2, Qt::SolidLine, Qt::RoundCap));
        const double gx = kSceneWidth * scatter(86, i);
        const double gy = 262 + 95 * scatter(87, i);
        // Tufts that would land on the path are skipped, so fewer than 50 may be drawn.
        if (path.contains(QPointF(gx, gy)))
            continue;
        p.drawLine(QPointF(gx, gy), QPointF(gx - 2, gy - 5));
        p.drawLine(QPointF(gx, gy), QPointF(gx + 2, gy - 6));
    }
    // The small far tree is drawn first, and the two larger near trees then overlap it.
    cherryTree(p, 300, 262, 110, 3);
    cherryTree(p, 90, 300, 190, 1);
    cherryTree(p, 450, 290, 170, 2);
    // Petals drifting down, each a small tilted oval.
    for (int i = 0; i < 70; ++i) {
        // Each petal is drawn at the origin after a translate and a rotate, so it turns about its
        // own centre. save and restore for each petal stop the transforms from piling up.
        p.save();
        p.translate(kSceneWidth * scatter(84, i), kSceneHeight * scatter(85, i));
        p.rotate(180 * scatter(88, i));
        p.setPen(QPen(QColor(230, 140, 170), 0.6));
        p.setBrush(QColor(255, 205, 222));
        p.drawEllipse(QPointF(0, 0), 3.2, 1.8);
        p.restore();
    }
}

// What sceneOf chooses for one heroine's ending: the background to paint, where she stands across
// the scene, her outfit and her expression.
struct EpilogueScene {
    // A plain function that paints the whole background onto the painter it is given.
    void (*paint)(QPainter&);
    double mouthX; // the heroine stands inside the part that the staff roll shows
    // The outfit replaces the office clothes from her look for this one picture.
    Outfit outfit;
    Expression expression;
};

// Maps a heroine to her ending's scene. Each of the first seven members has a case. Every other
// value falls to the default, including Kona, Player and Boss.
EpilogueScene sceneOf(Member heroine) {
    switch (heroine) {
    case Member::Shiho:
        return {beach, 228, Outfit::Casual, Expression::Happy};
    case Member::Sumire:
        return {garden, 261, Outfit::Dress, Expression::Smile};
    case Member::Mako:
        return {cafe, 179, Outfit::Casual, Expression::Smile};
    case Member::Coco:
        return {amusement, 225, Outfit::Dress, Expression::Happy};
    case Member::Naho:
        return {festival, 245, Outfit::Casual, Expression::Smile};
    case Member::Shio:
        return {library, 240, Outfit::Casual, Expression::Smile};
    case Member::Hojo:
        return {restaurant, 312, Outfit::Dress, Expression::Smile};
    // The blossom scene places the figure far to the right, at mouth x = 381.
    default:
        return {blossoms, 381, Outfit::Dress, Expression::Happy};
    }
}

} // namespace

// The background is painted first and the figure last, so she stands in front of everything in the
// scene.
QImage epilogue(Member heroine) {
    QImage image = canvas(kSceneWidth, kSceneHeight);
    QPainter p(&image);
    prepare(p);
    const EpilogueScene scene = sceneOf(heroine);
    scene.paint(p);
    // Only the listed fields are set. Every other field keeps the default of a new Pose.
    Pose pose;
    pose.mouth = QPointF(scene.mouthX, 150);
    // Every ending uses the same mouth height and head size, so only the mouth's x differs between
    // the scenes.
    pose.head = 105;
    pose.outfit = scene.outfit;
    pose.expression = scene.expression;
    pose.blush = true;
    // Shiho waves from the beach; the partner's raised hand would leave the picture.
    pose.armRaised = heroine == Member::Shiho;
    drawFigure(p, lookOf(heroine), pose);
    return image;
}

} // namespace art
