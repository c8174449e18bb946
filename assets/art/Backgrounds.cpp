/*
 * Paints each fixed scene of the story as a kSceneWidth x kSceneHeight image. Every public
 * function except partyRoom hands a lambda to painted, which makes the canvas, prepares a QPainter
 * on it and runs the lambda. Each lambda paints back to front, so every later shape covers the
 * earlier ones. The helpers in the anonymous namespace (room, lamp, redLantern, bottle,
 * rooftopBase, bench, whiteboard) build on the primitives from Paint.h and Scenery.h, and jitter
 * comes from scatter with a fixed seed per use. kitchenette and classroomFront also draw figures
 * from the given poses, and partyRoom paints over the finished bar image.
 */
#include "Backgrounds.h"

#include "Paint.h"
#include "Scenery.h"

#include <cmath>

namespace art {

namespace {

// A whole scene painted by the given function.
template <class Paint> QImage painted(Paint paint) {
    // The painter lives only inside this function and draws straight onto image; prepare runs
    // before the caller's paint, so every scene starts from the same painter setup.
    QImage image = canvas(kSceneWidth, kSceneHeight);
    QPainter p(&image);
    prepare(p);
    paint(p);
    return image;
}

// The full-scene rectangle, for fills and skies that cover the whole picture.
const QRectF kAll(0, 0, kSceneWidth, kSceneHeight);

// A wall down to the floor line and the floor below it, seen from the middle of the room.
void room(QPainter& p, double floorTop, const QColor& wallColour, const QColor& floorColour) {
    // The wall takes rows 0 to floorTop and the floor takes the rest. For example, floorTop 215
    // leaves a floor 145 px high. The last floor argument is half the scene width, 240.
    wall(p, QRectF(0, 0, kSceneWidth, floorTop), wallColour);
    floor(p, QRectF(0, floorTop, kSceneWidth, kSceneHeight - floorTop), floorColour,
          kSceneWidth / 2);
}

// A soft light: a radial gradient from the light's colour at 55% opacity in the centre to fully
// transparent at radius. Drawn over earlier shapes, it brightens them with no hard edge. The
// painter's pen stays NoPen and its brush stays the gradient after the call.
void lamp(QPainter& p, double x, double y, double radius, const QColor& light) {
    QRadialGradient glow(QPointF(x, y), radius);
    QColor inner = light;
    inner.setAlphaF(0.55);
    QColor outer = light;
    outer.setAlphaF(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, y), radius, radius);
}

// The glow reaches 2.2 times size. The body is an ellipse 0.75 size wide and size tall on each
// side of the centre.
void redLantern(QPainter& p, double x, double y, double size, const QString& word) {
    lamp(p, x, y, size * 2.2, QColor(255, 150, 80));
    QPainterPath body;
    body.addEllipse(QPointF(x, y), size * 0.75, size);
    ink(p, body, QColor(215, 50, 40));
    p.setPen(QPen(QColor(150, 30, 25), 1));
    // Five ribs, at 0.3 size apart from the centre. Each rib's half-width shrinks by sqrt(1 -
    // i²/9), so the outer ribs stay inside the body: at i = ±2 this gives 0.54 size, against the
    // body's 0.6 size at that height.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(x - size * 0.72 * std::sqrt(1 - i * i / 9.0), y + i * size * 0.3),
                   QPointF(x + size * 0.72 * std::sqrt(1 - i * i / 9.0), y + i * size * 0.3));
    // Dark caps 0.2 size tall, straddling the top and bottom of the body, which end at ±size.
    p.fillRect(QRectF(x - size * 0.45, y - size * 1.1, size * 0.9, size * 0.2), QColor(40, 30, 30));
    p.fillRect(QRectF(x - size * 0.45, y + size * 0.9, size * 0.9, size * 0.2), QColor(40, 30, 30));
    // The word is centred in a box 2 size by 1.2 size, with a font of 0.7 size and a red outline 2
    // px wide.
    outlinedCaption(p, QRectF(x - size, y - size * 0.6, size * 2, size * 1.2), word, size * 0.7,
                    QColor(255, 245, 230), QColor(120, 20, 20), 2);
}

// Draws a bottle standing on bottom and centred on x. Every proportion scales with height, so one
// call shape serves any size.
void bottle(QPainter& p, double x, double bottom, double height, const QColor& glass) {
    QPainterPath bottle;
    // The body is 0.28 height wide. For example, height 36 gives w of about 10 px and a neck 0.36
    // w wide.
    const double w = height * 0.28;
    bottle.moveTo(x - w / 2, bottom);
    bottle.lineTo(x - w / 2, bottom - height * 0.6);
    // The shoulders curve from the straight body at 0.6 height in to the neck at 0.78 height, and
    // the neck runs up to the full height.
    bottle.quadTo(x - w / 2, bottom - height * 0.72, x - w * 0.18, bottom - height * 0.78);
    bottle.lineTo(x - w * 0.18, bottom - height);
    bottle.lineTo(x + w * 0.18, bottom - height);
    bottle.lineTo(x + w * 0.18, bottom - height * 0.78);
    bottle.quadTo(x + w / 2, bottom - height * 0.72, x + w / 2, bottom - height * 0.6);
    bottle.lineTo(x + w / 2, bottom);
    bottle.closeSubpath();
    ink(p, bottle, glass, 0.8);
    // The label is drawn after the glass, so it sits on top of it. It spans from 0.5 to 0.25
    // height above the bottom, 1 px in from each side.
    p.fillRect(QRectF(x - w / 2 + 1, bottom - height * 0.5, w - 2, height * 0.25),
               QColor(245, 235, 210));
}

// The common rooftop: sky, clouds, a city beyond the fence and the concrete floor.
void rooftopBase(QPainter& p, double horizon, double fenceTop, int seed) {
    // The sky ends at the horizon, where the floor begins. The 70 px skyline band sits right on
    // the horizon, so the city rises from behind the fence line. The seed shifts the first two
    // clouds.
    sky(p, QRectF(0, 0, kSceneWidth, horizon), QColor(70, 140, 225), QColor(190, 225, 250));
    // The seed only moves the clouds sideways; the third cloud and the heights stay fixed.
    cloud(p, 90 + 30 * scatter(seed, 1), 50, 34);
    cloud(p, 330 + 40 * scatter(seed, 2), 80, 26);
    cloud(p, 230, 30, 18);
    skyline(p, QRectF(0, horizon - 70, kSceneWidth, 70), QColor(150, 175, 205), false, seed);
    floor(p, QRectF(0, horizon, kSceneWidth, kSceneHeight - horizon), QColor(185, 185, 180), 240);
    // The safety fence.
    p.setPen(QPen(QColor(70, 130, 90), 1.2));
    // The crossed fence wires run from 20 px beyond each edge, 12 px apart, and each leans 60 px
    // sideways. Starting off-canvas lets the lines near the edges still reach them, so the lattice
    // has no gap at either side. The fence hangs between fenceTop and horizon, so fenceTop must be
    // above the horizon.
    for (double x = -20; x < kSceneWidth + 20; x += 12) {
        p.drawLine(QPointF(x, fenceTop), QPointF(x + 60, horizon));
        p.drawLine(QPointF(x + 60, fenceTop), QPointF(x, horizon));
    }
    // The thick top and bottom rails and the posts are drawn after the wires, so they cover the
    // wire ends.
    p.setPen(QPen(QColor(50, 100, 70), 5));
    p.drawLine(QPointF(0, fenceTop), QPointF(kSceneWidth, fenceTop));
    p.drawLine(QPointF(0, horizon), QPointF(kSceneWidth, horizon));
    // A post every 110 px from x = 20: at 20, 130, 240, 350 and 460.
    for (double x = 20; x < kSceneWidth; x += 110)
        p.drawLine(QPointF(x, fenceTop), QPointF(x, horizon));
}

// Draws a bench whose seat's top-left corner is at (x, y). The back's two slats lie 28 and 15 px
// above the seat.
void bench(QPainter& p, double x, double y, double width) {
    QPainterPath seat;
    seat.addRoundedRect(QRectF(x, y, width, 10), 3, 3);
    ink(p, seat, QColor(170, 110, 70));
    QPainterPath back;
    back.addRoundedRect(QRectF(x, y - 28, width, 9), 3, 3);
    back.addRoundedRect(QRectF(x, y - 15, width, 8), 3, 3);
    ink(p, back, QColor(180, 120, 75));
    // The legs are drawn last, 10 px in from each end. They run from above the back (y - 30) to 34
    // px below the seat, so they cross over every slat.
    p.setPen(QPen(QColor(70, 70, 80), 4));
    for (double lx : {x + 10, x + width - 10}) {
        p.drawLine(QPointF(lx, y - 30), QPointF(lx, y + 34));
    }
}

// Writes one caption per line down a framed board, with no wrapping or clipping. The first line
// sits 10 px below the top and each line steps 26 px, so n lines need 10 + 26(n - 1) + 22 px of
// height. Four lines need 110 px, which fits the 150 px board in classroomFront.
void whiteboard(QPainter& p, const QRectF& board, const QStringList& lines) {
    QPainterPath frame;
    frame.addRoundedRect(board, 3, 3);
    ink(p, frame,
        QBrush(vertical(board.top(), board.bottom(), QColor(252, 252, 252), QColor(232, 236, 240))),
        QColor(150, 150, 160), 3);
    double y = board.top() + 10;
    for (const QString& line : lines) {
        caption(p, QRectF(board.left() + 8, y, board.width() - 16, 22), line, 15,
                QColor(40, 70, 150));
        y += 26;
    }
}

} // namespace

// A desk seen from above, with a tilted envelope and a tilted letter sheet on it and a pen in
// front. The envelope and the sheet each draw in their own rotated coordinates.
QImage letter() {
    return painted([&](QPainter& p) {
        // A wooden desk in lamplight.
        p.fillRect(kAll, vertical(0, kSceneHeight, QColor(150, 95, 60), QColor(110, 65, 40)));
        p.setPen(QPen(QColor(120, 75, 45, 120), 1.5));
        for (int i = 0; i < 30; ++i) {
            const double y = i * 13 + 6 * scatter(4, i);
            QPainterPath grain;
            grain.moveTo(0, y);
            grain.cubicTo(160, y + 8 * scatter(5, i), 320, y - 8 * scatter(6, i), 480, y + 3);
            p.drawPath(grain);
        }
        // The lamp comes after the grain and before the papers, so it warms the wood but not the
        // envelope or the letter.
        lamp(p, 120, 60, 260, QColor(255, 220, 160));
        // The envelope.
        p.save();
        // Everything up to restore is in coordinates centred on the envelope and turned 8°.
        // restore brings back the untransformed painter for the letter.
        p.translate(360, 180);
        p.rotate(8);
        inkRect(p, QRectF(-80, -110, 160, 230), QColor(245, 238, 222), 1.5);
        QPainterPath flap;
        flap.moveTo(-80, -110);
        flap.lineTo(0, -40);
        flap.lineTo(80, -110);
        ink(p, flap, QColor(235, 226, 205), 1.5);
        QPainterPath seal;
        seal.addEllipse(QPointF(0, -42), 16, 16);
        ink(p, seal, QColor(190, 40, 45));
        caption(p, QRectF(-16, -58, 32, 32), QStringLiteral("親"), 16, QColor(255, 230, 220));
        caption(p, QRectF(-60, 0, 120, 100), QStringLiteral("親展\n採用担当者より"), 15,
                QColor(60, 50, 50));
        p.restore();
        // The letter itself.
        p.save();
        // The sheet's centre is at (170, 185), turned -6° the other way. It overlaps the envelope
        // and is drawn after it, so it lies on top.
        p.translate(170, 185);
        p.rotate(-6);
        QPainterPath sheet;
        sheet.addRect(QRectF(-120, -150, 240, 310));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // A translucent shadow offset by 6 px down and right is drawn before the sheet. The sheet
        // then covers all of it except its lower and right edges.
        p.drawRect(QRectF(-114, -144, 240, 310));
        ink(p, sheet, QColor(252, 250, 244), 1.2);
        caption(p, QRectF(-110, -140, 220, 30), QStringLiteral("ご入社のご案内"), 18,
                QColor(40, 40, 60));
        p.setPen(QPen(QColor(120, 140, 180), 1));
        for (int i = 0; i < 11; ++i) {
            const double y = -95 + i * 21;
            p.drawLine(QPointF(-100, y), QPointF(100, y));
            p.fillRect(QRectF(-96, y - 9, 40 + 150 * scatter(7, i), 5), QColor(90, 90, 110, 150));
        }
        // The box is drawn with no fill, so only its red outline and the character inside show.
        inkRect(p, QRectF(60, 120, 30, 30), QBrush(Qt::NoBrush), QColor(200, 40, 40), 2);
        caption(p, QRectF(60, 120, 30, 30), QStringLiteral("印"), 16, QColor(200, 40, 40));
        p.restore();
        // A fountain pen.
        p.setPen(QPen(QColor(30, 30, 40), 7, Qt::SolidLine, Qt::RoundCap));
        // The pen is drawn after both restores, so its coordinates are those of the scene and it
        // lies on top of the papers.
        p.drawLine(QPointF(40, 330), QPointF(150, 300));
        p.setPen(QPen(QColor(220, 190, 90), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(150, 300), QPointF(162, 297));
    });
}

QImage office() {
    return painted([&](QPainter& p) {
        // The floor line sits at 215. The window and the back row of desks sit above and on it.
        room(p, 215, QColor(245, 232, 210), QColor(170, 175, 185));
        // Windows across the back wall with the city outside.
        const QRectF window(40, 28, 400, 140);
        sky(p, window, QColor(110, 170, 235), QColor(210, 230, 250));
        cloud(p, 120, 60, 16);
        cloud(p, 330, 50, 12);
        // The skyline's band ends at y = 168, the window's bottom edge (28 + 140), so the
        // buildings stand on the frame's lower edge.
        skyline(p, QRectF(40, 90, 400, 78), QColor(160, 180, 205), false, 11);
        windowFrame(p, window, QColor(235, 235, 240), 4);
        // A 10 px band slightly wider than the window, laid over the top of its frame.
        p.fillRect(QRectF(34, 20, 412, 10), QColor(210, 200, 185));
        // Clock and notice board.
        QPainterPath clock;
        // The clock is centred at y = 12, in the gap above the band at 20. Its hands point up 6 px
        // and right 5 px.
        clock.addEllipse(QPointF(240, 12), 9, 9);
        ink(p, clock, QColor(255, 255, 255));
        p.setPen(QPen(QColor(50, 50, 60), 1.5));
        p.drawLine(QPointF(240, 12), QPointF(240, 6));
        p.drawLine(QPointF(240, 12), QPointF(245, 12));
        // A 10 px skirting strip just above the floor line at 215.
        p.fillRect(QRectF(0, 205, kSceneWidth, 10), QColor(200, 185, 160));
        // Two islands of desks.
        const QColor deskColour(225, 215, 195);
        for (int i = 0; i < 4; ++i)
            desk(p, QRectF(20 + i * 110, 190, 96, 14), deskColour, true);
        // The front desks are 190 px apart, starting at x = -30, so the first and the last run
        // past the left and right edges. They are drawn after the back row and overlap it.
        for (int i = 0; i < 3; ++i)
            desk(p, QRectF(-30 + i * 190, 280, 170, 22), darker(deskColour, 0.05), true);
        plant(p, 455, 220, 40);
        plant(p, 22, 222, 32);
        // Warm light from the ceiling.
        lamp(p, 240, -40, 300, QColor(255, 240, 200));
    });
}

QImage rooftopWide() {
    return painted([&](QPainter& p) {
        // Horizon at 215 and fence top at 150, so the fence is 65 px high.
        rooftopBase(p, 215, 150, 21);
        // The water tank and the stair house.
        QPainterPath tank;
        tank.addRoundedRect(QRectF(360, 70, 90, 70), 10, 10);
        ink(p, tank, QBrush(vertical(70, 140, QColor(235, 240, 245), QColor(180, 190, 200))),
            QColor(110, 120, 130), 1.5);
        p.setPen(QPen(QColor(110, 120, 130), 4));
        // The tank's two legs run from its base at 140 down to the horizon at 215.
        for (double x : {370.0, 440.0})
            p.drawLine(QPointF(x, 140), QPointF(x, 215));
        // The stair house stands at the left edge, 90 px wide, with a door 40 x 90 px inside it.
        // Both run down to 250, below the horizon.
        inkRect(p, QRectF(0, 100, 90, 150), QColor(215, 210, 200), 1.5);
        inkRect(p, QRectF(25, 160, 40, 90), QColor(130, 150, 170), 1.5);
        bench(p, 280, 270, 120);
    });
}

QImage rooftopNear() {
    return painted([&](QPainter& p) {
        // Compared with rooftopWide, the horizon is lower (250) and the fence top higher (120).
        // The fence grows from 65 to 130 px, as if the viewer stood nearer to it.
        rooftopBase(p, 250, 120, 23);
        bench(p, 40, 300, 150);
        plant(p, 440, 300, 45);
    });
}

QImage kitchenette(const Pose& partner, const Pose& naho) {
    return painted([&](QPainter& p) {
        // Tiled wall.
        p.fillRect(QRectF(0, 0, kSceneWidth, 260), QColor(232, 244, 236));
        p.setPen(QPen(QColor(200, 220, 210), 1));
        // A 16 px tile grid over the top 260 px, the part that the floor at 260 leaves uncovered.
        for (double y = 0; y < 260; y += 16)
            p.drawLine(QPointF(0, y), QPointF(kSceneWidth, y));
        for (double x = 0; x < kSceneWidth; x += 16)
            p.drawLine(QPointF(x, 0), QPointF(x, 260));
        // Window with a bright sky.
        const QRectF window(190, 20, 110, 80);
        sky(p, window, QColor(130, 190, 240), QColor(220, 240, 250));
        cloud(p, 240, 60, 12);
        windowFrame(p, window, QColor(250, 250, 250), 2);
        // Cupboards, counter with the sink, kettle and cups.
        for (int i = 0; i < 3; ++i) {
            // Three cupboard doors, 44 px wide at a 48 px pitch. Each has a small handle 15 px
            // above its bottom edge.
            inkRect(p, QRectF(330 + i * 48, 40, 44, 70), QColor(245, 240, 230));
            p.fillRect(QRectF(348 + i * 48, 95, 8, 3), QColor(150, 150, 150));
        }
        inkRect(p, QRectF(150, 170, 180, 90), QColor(240, 236, 228));
        inkRect(p, QRectF(146, 162, 188, 10), QColor(190, 195, 200));
        p.setPen(QPen(QColor(170, 170, 175), 1.2));
        for (double x : {210.0, 270.0})
            p.drawLine(QPointF(x, 175), QPointF(x, 255));
        QPainterPath kettle;
        kettle.addEllipse(QRectF(165, 138, 34, 26));
        ink(p, kettle, QColor(230, 90, 80));
        for (int i = 0; i < 3; ++i) {
            QPainterPath cup;
            cup.addRoundedRect(QRectF(250 + i * 22, 148, 16, 15), 3, 3);
            // Only the middle cup of the three is yellow.
            ink(p, cup, i == 1 ? QColor(255, 210, 90) : QColor(250, 250, 250));
        }
        p.setPen(QPen(QColor(160, 165, 170), 3));
        p.drawLine(QPointF(235, 162), QPointF(235, 145));
        p.drawLine(QPointF(235, 145), QPointF(248, 145));
        floor(p, QRectF(0, 260, kSceneWidth, 100), QColor(215, 200, 175), 240);
        // The figures are drawn last, over the counter. The partner is drawn with the Kona look
        // and comes first, so Naho covers the partner where they overlap.
        drawFigure(p, lookOf(Member::Kona), partner);
        drawFigure(p, lookOf(Member::Naho), naho);
    });
}

QImage vendingCorner() {
    return painted([&](QPainter& p) {
        // The floor line sits at 270.
        room(p, 270, QColor(225, 228, 235), QColor(160, 165, 170));
        const QColor bodies[] = {QColor(210, 50, 50), QColor(50, 110, 200)};
        for (int m = 0; m < 2; ++m) {
            // Two machines 120 px wide, at x = 30 and 160, with 10 px between them.
            const double x = 30 + m * 130;
            QPainterPath body;
            body.addRoundedRect(QRectF(x, 40, 120, 250), 6, 6);
            ink(p, body, bodies[m], 1.5);
            p.fillRect(QRectF(x + 10, 52, 100, 120), QColor(245, 250, 255));
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 6; ++col) {
                    // The hue steps 57 per column, 91 per row and 30 per machine, wrapping at 360.
                    // For example, column 1, row 0 of the first machine gives hue 57, and column
                    // 5, row 2 gives (285 + 182) % 360 = 107.
                    const QColor can =
                        QColor::fromHsv((col * 57 + row * 91 + m * 30) % 360, 170, 230);
                    QPainterPath c;
                    c.addRoundedRect(QRectF(x + 14 + col * 16, 58 + row * 38, 11, 24), 3, 3);
                    ink(p, c, can, 0.8);
                    // A green strip just below each can. It starts at 84, 2 px under the can's
                    // bottom at 58 + 24.
                    p.fillRect(QRectF(x + 14 + col * 16, 84 + row * 38, 11, 5),
                               QColor(60, 200, 90));
                }
            }
            p.fillRect(QRectF(x + 20, 240, 80, 22), QColor(30, 30, 35));
            p.fillRect(QRectF(x + 88, 190, 14, 30), QColor(230, 230, 230));
            // A white glow centred on each machine's display, drawn after that machine's cans.
            lamp(p, x + 60, 110, 90, QColor(255, 255, 255));
        }
        // The notice board with the course announcement.
        inkRect(p, QRectF(300, 50, 160, 150), QColor(200, 160, 110), 2);
        inkRect(p, QRectF(312, 60, 100, 128), QColor(255, 252, 235), 1);
        caption(p, QRectF(312, 64, 100, 40), QStringLiteral("パソコン講座"), 14,
                QColor(40, 90, 170));
        caption(p, QRectF(312, 100, 100, 50), QStringLiteral("ワープロ\n表計算"), 12,
                QColor(60, 60, 70));
        caption(p, QRectF(312, 150, 100, 34), QStringLiteral("受講者募集\n教育課"), 11,
                QColor(200, 60, 60));
        inkRect(p, QRectF(420, 70, 32, 40), QColor(255, 240, 150), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        // Two red pins: one on the poster and one on the smaller note.
        for (const QPointF& pin : {QPointF(362, 62), QPointF(436, 72)})
            p.drawEllipse(pin, 3, 3);
        // The bench is drawn last, so it sits in front of the notice board's lower part and the
        // floor.
        bench(p, 300, 300, 150);
    });
}

QImage bar() {
    return painted([&](QPainter& p) {
        // The first fill covers the whole scene. The scene is also the base that partyRoom paints
        // over.
        p.fillRect(kAll, vertical(0, kSceneHeight, QColor(90, 55, 35), QColor(60, 35, 25)));
        // Wooden wall boards.
        p.setPen(QPen(QColor(70, 40, 25), 2));
        // Boards every 40 px, down to 250, where the counter band begins.
        for (double x = 0; x < kSceneWidth; x += 40)
            p.drawLine(QPointF(x, 0), QPointF(x, 250));
        // Shelf of bottles.
        for (int shelf = 0; shelf < 2; ++shelf) {
            // Two shelves, at 90 and 150. The bottles' bottoms are at the shelf's top, so they
            // stand on the 6 px board.
            const double y = 90 + shelf * 60;
            p.fillRect(QRectF(150, y, 300, 6), QColor(140, 95, 60));
            for (int i = 0; i < 12; ++i) {
                // The hue steps 47 per bottle and 100 per shelf, and the value cycles 150, 180,
                // 210 with i % 3.
                const QColor glass =
                    QColor::fromHsv((i * 47 + shelf * 100) % 360, 140, 150 + (i % 3) * 30);
                // Twelve bottles 24 px apart, from x = 165 to 429. Each is 36 px tall plus 10
                // times a scatter value, whose index (i + shelf * 12) is different for every
                // bottle on both shelves.
                bottle(p, 165 + i * 24, y, 36 + 10 * scatter(31, i + shelf * 12), glass);
            }
        }
        // Menu strips.
        const char* dishes[] = {"焼き鳥", "枝豆", "生ビール", "冷奴", "唐揚げ"};
        // Five strips, 22 px wide at a 26 px pitch. The text runs down each strip, one character
        // per 14 px cell starting at y = 28. A word of up to five characters ends by 28 + 5 * 14 =
        // 98, inside the strip's bottom at 110.
        for (int i = 0; i < 5; ++i) {
            inkRect(p, QRectF(12 + i * 26, 20, 22, 90), QColor(250, 240, 215), 1);
            const QString word = QString::fromUtf8(dishes[i]);
            double y = 28;
            // Walking the string by QChar stacks the characters vertically instead of writing them
            // across.
            for (const QChar ch : word) {
                caption(p, QRectF(12 + i * 26, y, 22, 14), QString(ch), 12, QColor(40, 30, 30));
                y += 14;
            }
        }
        // The larger lantern hangs at the left and the smaller one near the top right.
        redLantern(p, 60, 160, 26, QStringLiteral("酒"));
        redLantern(p, 420, 40, 22, QStringLiteral("呑"));
        // The table in front.
        QPainterPath table;
        table.moveTo(0, 290);
        table.lineTo(kSceneWidth, 290);
        table.lineTo(kSceneWidth, kSceneHeight);
        table.lineTo(0, kSceneHeight);
        table.closeSubpath();
        ink(p, table, QBrush(vertical(290, 360, QColor(170, 115, 70), QColor(130, 85, 50))),
            QColor(80, 50, 30), 2);
        // The counter band from 250 to 290 is drawn after the table polygon and ends where the
        // table begins, so the table's top outline is not covered.
        p.fillRect(QRectF(0, 250, kSceneWidth, 40), QColor(110, 70, 45));
        // The ceiling lamp is centred on the top edge and drawn last, so its glow tints everything
        // in the bar.
        lamp(p, 240, 0, 330, QColor(255, 200, 120));
    });
}

QImage classroomFront(const Pose& instructor) {
    return painted([&](QPainter& p) {
        room(p, 250, QColor(240, 236, 222), QColor(190, 160, 120));
        // Four lines need 110 px, which fits the 150 px board.
        whiteboard(p, QRectF(30, 30, 250, 150),
                   {QStringLiteral("パソコン講座"), QStringLiteral("① ワープロ"),
                    QStringLiteral("② 表計算"), QStringLiteral("講師：教育課")});
        const QRectF window(395, 30, 70, 130);
        sky(p, window, QColor(130, 190, 240), QColor(220, 240, 250));
        windowFrame(p, window, QColor(250, 250, 250), 1);
        // The instructor is drawn before the desks at y = 300, so the desk row covers her lower
        // part.
        drawFigure(p, lookOf(Member::Shio), instructor);
        // The front row of desks with computers.
        for (int i = 0; i < 3; ++i)
            desk(p, QRectF(-10 + i * 170, 300, 150, 20), QColor(220, 210, 190), true);
    });
}

QImage classroomBack() {
    return painted([&](QPainter& p) {
        room(p, 200, QColor(240, 236, 222), QColor(190, 160, 120));
        whiteboard(p, QRectF(150, 20, 180, 110),
                   {QStringLiteral("課題"), QStringLiteral("表を作ろう")});
        // The back row (row 0) is drawn first. The front row is shifted 20 px right and 90 px down
        // and covers it where they overlap.
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 3; ++i) {
                // For example, row 1, i = 2 puts a desk at (360, 290).
                const double x = 20 + i * 160 + row * 20;
                const double y = 200 + row * 90;
                desk(p, QRectF(x, y, 120, 16), QColor(220, 210, 190), true);
                // The back of a participant's head and shoulders.
                const QColor hair = (row * 3 + i) % 3 == 0   ? QColor(240, 165, 70)
                                    : (row * 3 + i) % 3 == 1 ? QColor(34, 30, 40)
                                                             : QColor(50, 45, 50);
                // The shoulders come after the desk and the head after the shoulders, so each
                // person covers the desk and the head sits on the shoulders. Because row * 3 is a
                // multiple of 3, the hair choice above equals i % 3, so each column keeps one hair
                // colour in both rows.
                QPainterPath shoulders;
                shoulders.addRoundedRect(QRectF(x + 30, y + 40, 60, 40), 18, 18);
                ink(p, shoulders, QColor(60, 62, 80));
                QPainterPath head;
                head.addEllipse(QPointF(x + 60, y + 34), 17, 19);
                ink(p, head, hair);
            }
        }
    });
}

QImage nightView() {
    return painted([&](QPainter& p) {
        sky(p, kAll, QColor(15, 20, 60), QColor(90, 60, 120));
        // The stars cover the top 180 px, which the skylines then partly hide.
        stars(p, QRectF(0, 0, kSceneWidth, 180), 90, 41);
        QPainterPath moon;
        moon.addEllipse(QPointF(390, 60), 26, 26);
        // Taking a disc of radius 24, offset 12 px right and 8 px up, away from the moon leaves a
        // crescent open toward the upper right.
        QPainterPath bite;
        bite.addEllipse(QPointF(402, 52), 24, 24);
        // The glow is drawn before the crescent, so the moon itself stays opaque on top of it.
        lamp(p, 390, 60, 80, QColor(255, 250, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 248, 210));
        p.drawPath(moon.subtracted(bite));
        // Two skylines: the nearer one is lower and darker and is drawn second, over the farther
        // one.
        skyline(p, QRectF(0, 170, kSceneWidth, 110), QColor(30, 30, 60), true, 43);
        skyline(p, QRectF(0, 220, kSceneWidth, 90), QColor(20, 20, 45), true, 44);
        // The promenade railing.
        p.fillRect(QRectF(0, 300, kSceneWidth, 60), QColor(30, 28, 45));
        p.setPen(QPen(QColor(140, 130, 160), 4));
        p.drawLine(QPointF(0, 285), QPointF(kSceneWidth, 285));
        p.setPen(QPen(QColor(110, 100, 130), 2));
        // The balusters are drawn after the dark promenade fill. They run 30 px apart from the
        // rail at 285 down to 320.
        for (double x = 10; x < kSceneWidth; x += 30)
            p.drawLine(QPointF(x, 285), QPointF(x, 320));
        // Lamps at x = 40, 180, 320 and 460, along the promenade.
        for (double x = 40; x < kSceneWidth; x += 140)
            lamp(p, x, 300, 40, QColor(255, 210, 150));
    });
}

QImage presidentsRoom() {
    return painted([&](QPainter& p) {
        p.fillRect(QRectF(0, 0, kSceneWidth, 250),
                   vertical(0, 250, QColor(120, 80, 55), QColor(95, 60, 40)));
        p.setPen(QPen(QColor(85, 55, 35), 2));
        // Wall panels 48 x 90 px every 60 px, across the lower part of the wall.
        for (double x = 0; x < kSceneWidth; x += 60)
            p.drawRect(QRectF(x + 6, 150, 48, 90));
        const QRectF window(130, 20, 220, 120);
        sky(p, window, QColor(90, 150, 220), QColor(200, 225, 245));
        skyline(p, QRectF(130, 70, 220, 70), QColor(150, 170, 200), false, 51);
        windowFrame(p, window, QColor(200, 170, 110), 3);
        // Bookshelves and the company motto.
        for (double x : {10.0, 380.0}) {
            p.fillRect(QRectF(x, 20, 90, 200), QColor(80, 50, 30));
            // Four shelves 48 px apart, with seven books 12 px apart on each. The last book ends
            // at 5 + 6 * 12 + 10 = 87 px, inside the 90 px case, and the lowest row ends at 28 + 3
            // * 48 + 40 = 212, inside its 220 px bottom.
            for (int shelf = 0; shelf < 4; ++shelf)
                for (int b = 0; b < 7; ++b)
                    p.fillRect(QRectF(x + 5 + b * 12, 28 + shelf * 48, 10, 40),
                               QColor::fromHsv((b * 53 + shelf * 29) % 360, 110, 150));
        }
        // The motto plaque sits between the window and the desk and is drawn over the wall panels.
        inkRect(p, QRectF(200, 148, 80, 50), QColor(250, 245, 230), 2);
        caption(p, QRectF(200, 150, 80, 46), QStringLiteral("社訓\n誠実・前進"), 12,
                QColor(40, 30, 30));
        // Red carpet, the big desk and its name plate.
        p.fillRect(QRectF(0, 250, kSceneWidth, 110),
                   vertical(250, 360, QColor(150, 30, 40), QColor(110, 20, 30)));
        inkRect(p, QRectF(90, 260, 300, 100),
                QBrush(vertical(260, 360, QColor(130, 80, 45), QColor(95, 55, 30))),
                QColor(60, 35, 20), 2);
        p.fillRect(QRectF(80, 250, 320, 14), QColor(150, 95, 55));
        // The name plate's bottom is at 250, the desk top's upper edge, so it stands on the desk.
        inkRect(p, QRectF(205, 228, 70, 22), QColor(220, 185, 90), 1.2);
        caption(p, QRectF(205, 228, 70, 22), QStringLiteral("社長"), 13, QColor(60, 40, 20));
    });
}

QImage karaokeRoom() {
    return painted([&](QPainter& p) {
        p.fillRect(kAll, vertical(0, kSceneHeight, QColor(60, 30, 90), QColor(25, 15, 45)));
        // Coloured spotlights and a mirror ball.
        const QColor beams[] = {QColor(255, 80, 160), QColor(80, 200, 255), QColor(255, 220, 80)};
        // Three glows 160 px apart. The middle one hangs 30 px lower, because of i % 2.
        for (int i = 0; i < 3; ++i)
            lamp(p, 80 + i * 160, 40 + 30 * (i % 2), 150, beams[i]);
        QPainterPath ball;
        ball.addEllipse(QPointF(240, 28), 18, 18);
        ink(p, ball, QColor(210, 210, 225));
        p.setPen(QPen(QColor(150, 150, 170), 0.8));
        for (int i = -2; i <= 2; ++i) {
            p.drawLine(QPointF(222, 28 + i * 6), QPointF(258, 28 + i * 6));
            p.drawLine(QPointF(240 + i * 6, 10), QPointF(240 + i * 6, 46));
        }
        // The stars are spread over the whole scene, but the screen and the sofa painted after
        // them cover much of it.
        stars(p, kAll, 60, 61);
        // The song screen on the wall, with its lyric line and a microphone on a stand.
        const QRectF screen(130, 60, 220, 130);
        QPainterPath frame;
        // The frame is 6 px larger than the screen on every side, and the screen's fill then
        // covers all but that border.
        frame.addRoundedRect(screen.adjusted(-6, -6, 6, 6), 6, 6);
        ink(p, frame, QColor(30, 30, 40), 2);
        p.fillRect(screen, vertical(screen.top(), screen.bottom(), QColor(40, 90, 170),
                                    QColor(150, 80, 170)));
        p.save();
        // The clip keeps the skyline inside the screen. save and restore drop it again, so the
        // later drawing is not clipped.
        p.setClipRect(screen);
        skyline(p, QRectF(screen.left(), screen.bottom() - 50, screen.width(), 50),
                QColor(60, 50, 110), true, 63);
        // The lyric area is a translucent dark band 30 px above the screen's bottom, with a yellow
        // bar 110 px wide next to a white bar 60 px wide.
        p.restore();
        p.fillRect(QRectF(screen.left() + 14, screen.bottom() - 30, screen.width() - 28, 18),
                   QColor(0, 0, 0, 110));
        p.fillRect(QRectF(screen.left() + 20, screen.bottom() - 25, 110, 8), QColor(255, 220, 90));
        p.fillRect(QRectF(screen.left() + 130, screen.bottom() - 25, 60, 8),
                   QColor(255, 255, 255, 200));
        p.setPen(QPen(QColor(70, 70, 80), 3));
        p.drawLine(QPointF(420, 330), QPointF(420, 170));
        QPainterPath mic;
        mic.addRoundedRect(QRectF(413, 150, 14, 26), 6, 6);
        ink(p, mic, QColor(200, 200, 215), 1.5);
        // The sofa along the bottom and the music notes.
        QPainterPath sofa;
        // The sofa runs past both side edges and the bottom edge, so only its top edge and part of
        // its rounded upper corners show.
        sofa.addRoundedRect(QRectF(-20, 250, 520, 150), 30, 30);
        ink(p, sofa, QColor(120, 40, 70), 2);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            // Eight notes 60 px apart, with heights jittered by scatter. Each stem rises 22 px
            // from the right side of its head, in the same colour, cycling through the three
            // beams.
            const QPointF at(30 + i * 60, 215 + 20 * scatter(62, i));
            p.setBrush(beams[i % 3]);
            p.drawEllipse(at, 6, 5);
            p.fillRect(QRectF(at.x() + 4, at.y() - 22, 2.5, 22), beams[i % 3]);
        }
    });
}

QImage partyRoom() {
    // This scene starts from the finished bar image and paints over it with a new, freshly
    // prepared painter, so any change to bar also shows here.
    QImage image = bar();
    QPainter p(&image);
    prepare(p);
    // A calmer bar, with light paper behind the heading at the top left and behind the words
    // along the bottom quarter, so that the game's texts stay readable.
    p.fillRect(kAll, QColor(255, 240, 220, 70));
    p.setPen(QPen(QColor(150, 100, 60), 2));
    p.setBrush(QColor(255, 248, 232, 215));
    // Two nearly opaque panels: one at the top left, 210 x 36 px, and one 468 x 84 px over the
    // bottom band from y = 272.
    p.drawRoundedRect(QRectF(16, 6, 210, 36), 8, 8);
    p.drawRoundedRect(QRectF(6, 272, 468, 84), 10, 10);
    return image;
}

} // namespace art
