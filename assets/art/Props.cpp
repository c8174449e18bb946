/*
 * Paints the story's single props and non-cast figures; barTable draws into a caller's painter,
 * and every other function returns a fresh canvas of its own. Pictures meant to sit at a scene
 * position take it as at, size the canvas from there to the scene's right or bottom edge, and
 * translate the painter by -at. Everything is then drawn in scene coordinates and lands where the
 * chapter places the picture. The robot president is split between presidentRobot and
 * presidentRobotTalking, both laid out around one mouth point so that the talking overlay lines up
 * with the grille.
 */
#include "Props.h"

#include "Backgrounds.h"
#include "Paint.h"

#include <cmath>

namespace art {

void barTable(QPainter& p, const QRectF& area) {
    // save and restore leave the caller's pen and brush as they were.
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient runs from the area's top to the scene's bottom, not to the area's bottom, so
    // tables sharing a top, such as those at kBarTableTop, shade alike whatever their height.
    p.setBrush(vertical(area.top(), kSceneHeight, QColor(170, 115, 70), QColor(130, 85, 50)));
    p.drawRect(area);
    p.setPen(QPen(QColor(80, 50, 30), 2));
    p.drawLine(area.topLeft(), area.topRight());
    p.restore();
}

QImage handsWithGlass(QPointF at, double centreX, double tableTop) {
    // The canvas is 300 pixels wide and reaches from at down to the scene's bottom; the glass and
    // hands are drawn in scene coordinates around centreX and tableTop.
    QImage image = canvas(300, int(kSceneHeight - at.y()));
    QPainter p(&image);
    prepare(p);
    p.translate(-at);
    // A glass of orange juice with a straw.
    const QRectF glass(centreX - 14, tableTop - 40, 28, 42);
    QPainterPath cup;
    cup.addRoundedRect(glass, 4, 4);
    ink(p, cup, QBrush(QColor(235, 245, 255, 170)), QColor(150, 170, 190), 1.2);
    // The juice stops 2 pixels inside the glass's sides and bottom and 12 below its rim.
    p.fillRect(glass.adjusted(2, 12, -2, -2), QColor(255, 170, 60, 220));
    p.setPen(QPen(QColor(240, 80, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centreX + 4, tableTop - 30), QPointF(centreX + 12, tableTop - 56));
    // Her hands around it, in the sleeves of her suit.
    for (double side : {-1.0, 1.0}) {
        QPainterPath sleeve;
        sleeve.addRoundedRect(QRectF(centreX + side * 50 - 22, tableTop - 18, 44, 26), 10, 10);
        ink(p, sleeve, lookOf(Member::Kona).garment, 1.2);
        QPainterPath hand;
        hand.addEllipse(QPointF(centreX + side * 22, tableTop - 12), 11, 13);
        ink(p, hand, skinColour(), 1.2);
    }
    return image;
}

QImage burstingIn(QPointF at) {
    // The canvas runs from at to the scene's right edge, over the full scene height.
    QImage image = canvas(int(kSceneWidth - at.x()), kSceneHeight);
    QPainter p(&image);
    prepare(p);
    p.translate(-at);
    // Speed lines from the edges towards the middle, leaving her face clear.
    const QPointF centre(230, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40, 150));
    // 36 rays at 10-degree steps, each nudged by 0, 0.05 or 0.1 radians in turn so the burst looks
    // uneven.
    for (int i = 0; i < 36; ++i) {
        const double a = i * M_PI / 18 + 0.05 * (i % 3);
        // The inner tips stop 175, 200, 225 or 250 pixels from the centre, cycling every four
        // rays, so the clear space round the centre has a ragged edge.
        const double inner = 175 + 25 * (i % 4);
        QPainterPath ray;
        // Each ray is a thin wedge, 0.04 radians wide at radius 420, narrowing to a point at its
        // inner end.
        ray.moveTo(centre + QPointF(420 * std::cos(a - 0.02), 420 * std::sin(a - 0.02)));
        ray.lineTo(centre + QPointF(inner * std::cos(a), inner * std::sin(a)));
        ray.lineTo(centre + QPointF(420 * std::cos(a + 0.02), 420 * std::sin(a + 0.02)));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    outlinedCaption(p, QRectF(300, 20, 170, 90), QStringLiteral("ドーン！"), 44,
                    QColor(255, 200, 40), QColor(200, 40, 30), 7);
    return image;
}

QImage volleyball(int size) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    // One pixel less than half the size keeps the outline inside the image: size 40 gives radius
    // 19 and a pen about 1.3 pixels wide.
    const double r = size / 2.0 - 1;
    const QPointF c(size / 2.0, size / 2.0);
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    ink(p, ball, QColor(252, 252, 248), size / 30.0);
    p.save();
    // Clipping to the ball keeps both coloured panels and the shading inside its circle; restore
    // drops the clip again.
    p.setClipPath(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 210));
    p.drawEllipse(c + QPointF(-r * 0.9, -r * 0.2), r * 0.75, r * 1.3);
    p.setBrush(QColor(250, 200, 50));
    p.drawEllipse(c + QPointF(r * 0.9, r * 0.5), r * 0.8, r * 0.6);
    // The shade is clear around a point up and left of the centre and darkens to a translucent
    // blue-grey at 1.4 radii, lighting the ball from the upper left.
    QRadialGradient shade(c + QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    shade.setColorAt(0, QColor(255, 255, 255, 0));
    shade.setColorAt(1, QColor(40, 40, 80, 90));
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 80, 100), size / 30.0));
    // The outline is stroked again because the clipped panels painted over the inner half of the
    // first one.
    p.drawEllipse(c, r, r);
    return image;
}

QImage daydreamOf(Member heroine) {
    QImage image = canvas(200, 175);
    QPainter p(&image);
    prepare(p);
    QPainterPath bubble;
    const QPointF c(110, 80);
    // Ten small ellipses at 36-degree steps round a 70 by 55 ring, plus a large central one, make
    // the scalloped cloud.
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        bubble.addEllipse(c + QPointF(70 * std::cos(a), 55 * std::sin(a)), 26, 22);
    }
    bubble.addEllipse(c, 75, 60);
    // With winding fill, simplified() merges the overlapping ellipses into one outline, so ink
    // strokes only the outer edge.
    bubble.setFillRule(Qt::WindingFill);
    const QPainterPath outline = bubble.simplified();
    ink(p, outline, QBrush(QColor(255, 240, 248)), QColor(240, 130, 170), 2.5);
    p.save();
    // The figure is clipped to the bubble, so any part reaching past it is cut off.
    p.setClipPath(outline);
    // A default pose filled in by hand rather than through atWork, with the mouth at (110, 95) and
    // a head size of 70.
    Pose pose;
    pose.mouth = QPointF(110, 95);
    pose.head = 70;
    pose.outfit = lookOf(heroine).work;
    pose.expression = Expression::Happy;
    pose.armRaised = true;
    drawFigure(p, lookOf(heroine), pose);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    // Yellow sparkles near the four corners of the canvas, outside the clip, which was dropped by
    // restore.
    for (const QPointF& s :
         {QPointF(45, 40), QPointF(170, 35), QPointF(175, 120), QPointF(40, 115)})
        p.drawPath(star(s.x(), s.y(), 9, 3, 4));
    // Small bubbles trailing towards the partner, who imagines her.
    ink(
        p,
        [] {
            // The two dots sit in the canvas's lower-left corner, stepping down and away from the
            // bubble.
            QPainterPath dots;
            dots.addEllipse(QPointF(22, 150), 9, 8);
            dots.addEllipse(QPointF(8, 168), 5, 5);
            return dots;
        }(),
        QBrush(QColor(255, 240, 248)), QColor(240, 130, 170), 2);
    return image;
}

namespace {

void robotFace(QPainter& p, QPointF mouth) {
    // Every part is placed relative to the mouth point: the head is 144 by 130, reaching from 105
    // above to 25 below the mouth.
    const QRectF head(mouth.x() - 72, mouth.y() - 105, 144, 130);
    // Antenna.
    p.setPen(QPen(QColor(120, 120, 135), 4));
    // The antenna rises 26 pixels from the head's top; the bulb, centred 30 above the top with
    // radius 7, covers its tip.
    p.drawLine(QPointF(mouth.x(), head.top()), QPointF(mouth.x(), head.top() - 26));
    QPainterPath bulb;
    bulb.addEllipse(QPointF(mouth.x(), head.top() - 30), 7, 7);
    ink(p, bulb, QColor(250, 80, 80));
    QPainterPath skull;
    skull.addRoundedRect(head, 26, 26);
    ink(p, skull,
        QBrush(vertical(head.top(), head.bottom(), QColor(215, 220, 232), QColor(160, 168, 185))),
        QColor(80, 85, 100), 2);
    // Ear bolts.
    for (double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.addRoundedRect(QRectF(mouth.x() + side * 78 - 8, mouth.y() - 60, 16, 40), 5, 5);
        ink(p, ear, QColor(150, 155, 170));
    }
    // Lamp eyes and the badge with his series number.
    for (double side : {-1.0, 1.0}) {
        QPainterPath eye;
        // The eyes sit 34 either side of the mouth and 52 above it; the glow of radius 11 is
        // painted inside a dark ring of radius 17.
        eye.addEllipse(QPointF(mouth.x() + side * 34, mouth.y() - 52), 17, 17);
        ink(p, eye, QColor(40, 40, 50), 2);
        QRadialGradient glow(QPointF(mouth.x() + side * 34, mouth.y() - 52), 13);
        glow.setColorAt(0, QColor(255, 255, 200));
        glow.setColorAt(1, QColor(90, 200, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(mouth.x() + side * 34, mouth.y() - 52), 11, 11);
    }
    QPainterPath badge;
    badge.addRoundedRect(QRectF(mouth.x() - 22, head.top() + 8, 44, 20), 5, 5);
    ink(p, badge, QColor(230, 190, 70));
    // The badge text is drawn into the same rectangle as the badge, so it sits within it.
    caption(p, QRectF(mouth.x() - 22, head.top() + 8, 44, 20), QStringLiteral("３号"), 13,
            QColor(90, 60, 20));
    // Cheek lamps and the closed mouth grille.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 160, 160));
    for (double side : {-1.0, 1.0})
        p.drawEllipse(QPointF(mouth.x() + side * 50, mouth.y() - 20), 10, 6);
    QPainterPath grille;
    grille.addRoundedRect(QRectF(mouth.x() - 26, mouth.y() - 6, 52, 12), 4, 4);
    ink(p, grille, QColor(90, 95, 110), 1.5);
    p.setPen(QPen(QColor(170, 175, 190), 1.2));
    // Five slits at 9-pixel steps, from 18 left to 18 right of the mouth.
    for (double x = mouth.x() - 18; x <= mouth.x() + 18; x += 9)
        p.drawLine(QPointF(x, mouth.y() - 4), QPointF(x, mouth.y() + 4));
}

void robotBody(QPainter& p, QPointF mouth) {
    // The body starts 30 pixels below the mouth, just under the head's bottom edge at 25.
    const double top = mouth.y() + 30;
    QPainterPath suit;
    suit.moveTo(mouth.x() - 30, top);
    suit.cubicTo(mouth.x() - 90, top, mouth.x() - 115, top + 10, mouth.x() - 120, top + 60);
    // The suit reaches 5 pixels past the scene's bottom, so its outline along that side falls
    // outside the picture.
    suit.lineTo(mouth.x() - 130, kSceneHeight + 5);
    suit.lineTo(mouth.x() + 130, kSceneHeight + 5);
    suit.lineTo(mouth.x() + 120, top + 60);
    suit.cubicTo(mouth.x() + 115, top + 10, mouth.x() + 90, top, mouth.x() + 30, top);
    suit.closeSubpath();
    ink(p, suit, QColor(45, 50, 70), 2);
    QPainterPath shirt;
    shirt.moveTo(mouth.x() - 30, top);
    shirt.lineTo(mouth.x() + 30, top);
    shirt.lineTo(mouth.x(), top + 90);
    shirt.closeSubpath();
    ink(p, shirt, QColor(250, 250, 252), 1.5);
    QPainterPath tie;
    tie.moveTo(mouth.x() - 8, top + 4);
    tie.lineTo(mouth.x() + 8, top + 4);
    tie.lineTo(mouth.x() + 12, top + 70);
    tie.lineTo(mouth.x(), top + 84);
    tie.lineTo(mouth.x() - 12, top + 70);
    tie.closeSubpath();
    ink(p, tie, QColor(190, 30, 40), 1.5);
    // The neck block spans 20 to 34 below the mouth; the head, reaching 25 below the mouth, covers
    // its upper part once the face is drawn over it.
    inkRect(p, QRectF(mouth.x() - 18, mouth.y() + 20, 36, 14), QColor(140, 145, 160));
}

} // namespace

QImage presidentRobot(QPointF at, QPointF mouth) {
    // The canvas ends 140 right of the mouth, clearing the suit's widest point at 130, and reaches
    // down to the scene's bottom.
    QImage image = canvas(int(mouth.x() + 140 - at.x()), int(kSceneHeight - at.y()));
    QPainter p(&image);
    prepare(p);
    p.translate(-at);
    // Body first, face second, so the head covers the top of the neck.
    robotBody(p, mouth);
    robotFace(p, mouth);
    return image;
}

QImage presidentRobotTalking(QPointF at, QPointF mouth) {
    // The canvas ends 32 right of and 18 below the mouth, just past the open grille; in
    // StoryPictures the overlay's corner is 30 left of and 12 above the mouth, giving a 62 by 30
    // picture.
    QImage image = canvas(int(mouth.x() + 32 - at.x()), int(mouth.y() + 18 - at.y()));
    QPainter p(&image);
    prepare(p);
    p.translate(-at);
    // The grille slides open onto a glowing voice wave.
    QPainterPath open;
    // At 54 by 22, reaching from 7 above to 15 below the mouth, the open grille covers the closed
    // 52 by 12 grille when laid over presidentRobot.
    open.addRoundedRect(QRectF(mouth.x() - 27, mouth.y() - 7, 54, 22), 5, 5);
    ink(p, open, QColor(25, 28, 40), 1.5);
    QPainterPath wave;
    wave.moveTo(mouth.x() - 22, mouth.y() + 4);
    // 23 points at 2-pixel steps from 22 left to 22 right of the mouth; sin(0.15 i) starts at 0,
    // peaks near i = 10 and ends near -0.16, so the wave swells in the middle and fades at both
    // ends.
    for (int i = 0; i <= 22; ++i)
        wave.lineTo(mouth.x() - 22 + i * 2,
                    mouth.y() + 4 + 6 * std::sin(i * 0.9) * std::sin(i * 0.15));
    p.setPen(QPen(QColor(90, 255, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    return image;
}

QImage theEnd() {
    QImage image = canvas(300, 110);
    QPainter p(&image);
    prepare(p);
    QPainterPath ribbon;
    // A corner radius of 35 on a 70-pixel-high rectangle rounds both ends fully.
    ribbon.addRoundedRect(QRectF(10, 20, 280, 70), 35, 35);
    ink(p, ribbon, QBrush(vertical(20, 90, QColor(255, 245, 250), QColor(255, 215, 230))),
        QColor(220, 110, 150), 3);
    // The text box is the ribbon raised by 2 pixels.
    outlinedCaption(p, QRectF(10, 18, 280, 70), QStringLiteral("THE END"), 46,
                    QColor(240, 110, 150), Qt::white, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    for (const QPointF& s : {QPointF(22, 18), QPointF(282, 92), QPointF(270, 14), QPointF(30, 94)})
        p.drawPath(star(s.x(), s.y(), 11, 4, 4));
    return image;
}

} // namespace art
