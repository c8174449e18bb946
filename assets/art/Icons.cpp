/*
 * Builds the small game pictures: dice faces, badges, board pieces, action icons, portraits,
 * figure poses, the time-recorder frames, the clear picture, a settings backdrop and bouquet
 * cards. Almost every function opens a Sheet, draws on its painter in logical units derived from
 * the sheet's width, and returns the finished image from Sheet::done(). The figure pictures fill a
 * Pose with a mouth point and head width, then hand it to drawFigure together with the member's
 * Look from lookOf. clearPicture alone builds its own canvas so it can draw at a fixed aspect
 * ratio and crop afterwards.
 */
#include "Icons.h"

#include "Backgrounds.h"
#include "Paint.h"
#include "Props.h"
#include "Scenery.h"

#include <cmath>

namespace art {

namespace {

// A canvas and a painter bound to it; image must stay declared before painter, because members are
// built in declaration order and the painter opens on &image in the initialiser.
struct Sheet {
    QImage image;
    QPainter painter;
    explicit Sheet(QSize size) : image(canvas(size.width(), size.height())), painter(&image) {
        prepare(painter);
    }
    // Logical width and height: Qt's pixel size divided by the image's device pixel ratio, so
    // drawing code works in the same units as the requested QSize.
    double w() const { return image.deviceIndependentSize().width(); }
    double h() const { return image.deviceIndependentSize().height(); }
    // Ends painting before the image is returned, so every queued stroke is in the returned
    // picture; the painter cannot be used after this.
    QImage done() {
        painter.end();
        return image;
    }
};

// Shorthand for a rounded rectangle path with equal x and y corner radii, ready to hand to ink.
QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

// Pips sit on a 3 x 3 grid; each layout entry is a column and row from 0 to 2, shifted by -1 so
// the middle cell is the face centre.
QImage diceFace(QSize size, int pips) {
    Sheet s(size);
    QPainter& p = s.painter;
    // Inset by 1.5 so the 1.5-wide outline stays inside the canvas.
    const QRectF face(1.5, 1.5, s.w() - 3, s.h() - 3);
    ink(p, rounded(face, s.w() * 0.18),
        QBrush(vertical(0, s.h(), Qt::white, QColor(225, 228, 235))), QColor(90, 90, 110), 1.5);
    // Indexed by the pip count, so pips must be from 0 to 6; row 0 is empty and draws a blank
    // face.
    static const int layout[7][7][2] = {
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    // Example for a 40-wide face: step 11.2, so the top-left pip lands at (20 - 11.2, 20 - 11.2) =
    // (8.8, 8.8).
    const double step = s.w() * 0.28;
    // A single pip is drawn larger and red; for width 40 that is radius 5.2 against 3.4 for the
    // other faces.
    const double radius = pips == 1 ? s.w() * 0.13 : s.w() * 0.085;
    p.setPen(Qt::NoPen);
    p.setBrush(pips == 1 ? QColor(220, 40, 50) : QColor(40, 40, 55));
    for (int i = 0; i < pips; ++i)
        p.drawEllipse(QPointF(s.w() / 2 + (layout[pips][i][0] - 1) * step,
                              s.h() / 2 + (layout[pips][i][1] - 1) * step),
                      radius, radius);
    return s.done();
}

// A green rounded badge with a white handset and one signal arc.
QImage phoneMark(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    ink(p, rounded(QRectF(1.5, 1.5, s.w() - 3, s.h() - 3), s.w() * 0.18),
        QBrush(vertical(0, s.h(), QColor(110, 210, 120), QColor(40, 150, 70))), QColor(20, 90, 40),
        1.5);
    // A handset.
    p.save();
    // Rotation is about the badge centre, so the handset is built centred on the origin.
    p.translate(s.w() / 2, s.h() / 2);
    p.rotate(-35);
    // The handset is laid out on a 40-unit grid scaled to the badge width.
    const double u = s.w() / 40.0;
    QPainterPath handset;
    // Two earpiece blocks and a bridge across their tops; WindingFill plus simplified() merges the
    // overlaps into one outline without holes.
    handset.addRoundedRect(QRectF(-14 * u, -5 * u, 9 * u, 12 * u), 3 * u, 3 * u);
    handset.addRoundedRect(QRectF(5 * u, -5 * u, 9 * u, 12 * u), 3 * u, 3 * u);
    handset.addRoundedRect(QRectF(-11 * u, -7 * u, 22 * u, 5 * u), 2 * u, 2 * u);
    handset.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(handset.simplified());
    // Restores the unrotated transform so the arc below is placed in badge coordinates.
    p.restore();
    p.setPen(QPen(Qt::white, s.w() / 20.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: 0 to 90 * 16 sweeps the upper-right quarter.
    p.drawArc(QRectF(s.w() * 0.55, s.h() * 0.08, s.w() * 0.36, s.h() * 0.36), 0, 90 * 16);
    return s.done();
}

// A pill-shaped tag whose colour follows the label: grey when empty, orange-red when it contains
// the multiplication sign U+00D7, blue otherwise.
QImage modifier(QSize size, const QString& label) {
    Sheet s(size);
    QPainter& p = s.painter;
    const bool none = label.isEmpty();
    const QColor colour = none                            ? QColor(200, 200, 205)
                          : label.contains(QChar(0x00D7)) ? QColor(240, 90, 60)
                                                          : QColor(60, 140, 230);
    // Radius 0.45 of the height gives nearly semicircular ends.
    ink(p, rounded(QRectF(1.5, 1.5, s.w() - 3, s.h() - 3), s.h() * 0.45),
        QBrush(vertical(0, s.h(), lighter(colour, 0.3), colour)), darker(colour, 0.4), 1.5);
    // An empty label is shown as a full-width dash so the grey tag is never blank.
    outlinedCaption(p, QRectF(0, 0, s.w(), s.h()), none ? QStringLiteral("－") : label, s.h() * 0.7,
                    Qt::white, darker(colour, 0.5), 2.5);
    return s.done();
}

// Drawn on a 16-unit grid across the width; frame 1 tilts the top sheet the other way from every
// other frame.
QImage workPiece(QSize size, int frame) {
    Sheet s(size);
    QPainter& p = s.painter;
    const double u = s.w() / 16.0;
    // A tall stack of files; the top sheet flutters on the second frame.
    for (int i = 0; i < 5; ++i) {
        // Each sheet sits 4.2 units above the last; odd sheets shift right by 0.8 units and use
        // the white colour, giving the stack a ragged edge.
        const double y = s.h() - 6 * u - i * 4.2 * u;
        const QRectF sheet(1 * u + (i % 2) * 0.8 * u, y, 13.5 * u, 4 * u);
        ink(p, rounded(sheet, 0.8 * u), i % 2 ? QColor(250, 250, 240) : QColor(240, 225, 170),
            0.8 * u);
    }
    p.save();
    // The top sheet is drawn about its own centre, so the rotation below pivots it in place above
    // the stack.
    p.translate(8 * u, s.h() - 27 * u);
    // Frame 1 gives -14 degrees; any other frame value gives 6 degrees.
    p.rotate(frame == 1 ? -14 : 6);
    ink(p, rounded(QRectF(-6.5 * u, -4 * u, 13 * u, 8 * u), 0.8 * u), QColor(255, 255, 255),
        0.8 * u);
    p.setPen(QPen(QColor(130, 130, 150), 0.7 * u));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(-4.5 * u, (-2 + i * 2) * u), QPointF(4.5 * u, (-2 + i * 2) * u));
    p.restore();
    // The red "urgent" stamp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(11 * u, s.h() - 9 * u), 2.6 * u, 2.6 * u);
    return s.done();
}

namespace {

// What of her hair shows beyond the round head of a board piece.
void addPieceHair(QPainterPath& hair, HairStyle style, QPointF head, double u) {
    // Each extra shape is added to the same path as the head circle and merged with it by the
    // caller, so only its outer edge shows.
    switch (style) {
    case HairStyle::Long:
    case HairStyle::Wavy:
    case HairStyle::Straight:
        // Long, Wavy and Straight hang down behind the head as one 12 by 7 unit block.
        hair.addRect(QRectF(head.x() - 6 * u, head.y(), 12 * u, 7 * u));
        break;
    case HairStyle::Twintails:
        hair.addEllipse(head + QPointF(-6.5 * u, 3 * u), 2 * u, 5 * u);
        hair.addEllipse(head + QPointF(6.5 * u, 3 * u), 2 * u, 5 * u);
        break;
    case HairStyle::Ponytail:
        hair.addEllipse(head + QPointF(6 * u, 1.5 * u), 2 * u, 5 * u);
        break;
    case HairStyle::SideTail:
        hair.addEllipse(head + QPointF(-6.2 * u, 3 * u), 2 * u, 5 * u);
        break;
    case HairStyle::Bun:
        hair.addEllipse(head + QPointF(0, -7 * u), 2.6 * u, 2.2 * u);
        break;
    // These styles need nothing beyond the round head outline.
    case HairStyle::Bob:
    case HairStyle::Short:
        break;
    }
}

} // namespace

// A board token on a 16-unit grid; frame 2 swings the legs one way and every other frame the other
// way, so alternating frames make it walk.
QImage piece(QSize size, Member member, int frame) {
    Sheet s(size);
    QPainter& p = s.painter;
    const Look& look = lookOf(member);
    const double u = s.w() / 16.0;
    // The two legs use opposite swings, so one foot steps forward while the other steps back.
    const double swing = frame == 2 ? 1.8 * u : -1.8 * u;
    p.setPen(QPen(QColor(40, 40, 50), 2.2 * u, Qt::SolidLine, Qt::RoundCap));
    // Legs are drawn first so the body drawn next covers their tops.
    p.drawLine(QPointF(6.5 * u, s.h() - 9 * u), QPointF(6.5 * u + swing, s.h() - 1.5 * u));
    p.drawLine(QPointF(9.5 * u, s.h() - 9 * u), QPointF(9.5 * u - swing, s.h() - 1.5 * u));
    ink(p, rounded(QRectF(3.5 * u, s.h() - 19 * u, 9 * u, 11 * u), 2.5 * u), look.garment, 0.8 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(look.accent);
    p.drawRect(QRectF(7.2 * u, s.h() - 18.5 * u, 1.6 * u, 4 * u));
    // Head with hair, in the outline of her hair style.
    const QPointF head(8 * u, s.h() - 24 * u);
    QPainterPath hair;
    // The hair mass is a slightly taller circle shifted up 0.8 units, so it shows above and around
    // the face drawn on top.
    hair.addEllipse(head + QPointF(0, -0.8 * u), 6.2 * u, 6 * u);
    addPieceHair(hair, look.style, head, u);
    hair.setFillRule(Qt::WindingFill);
    ink(p, hair.simplified(), look.hair, 0.8 * u);
    QPainterPath face;
    face.addEllipse(head + QPointF(0, 1.2 * u), 4.6 * u, 4.4 * u);
    // The face circle sits 1.2 units below the head centre, leaving hair visible at the top.
    ink(p, face, skinColour(), 0.6 * u);
    p.setBrush(look.hair);
    // The chord from 0 to 180 degrees is the upper half of the ellipse, drawn in hair colour as
    // the fringe over the face.
    p.drawChord(QRectF(head.x() - 5 * u, head.y() - 4.5 * u, 10 * u, 7 * u), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(darker(look.eyes, 0.35));
    p.drawEllipse(head + QPointF(-1.7 * u, 1.6 * u), 0.8 * u, 1.1 * u);
    p.drawEllipse(head + QPointF(1.7 * u, 1.6 * u), 0.8 * u, 1.1 * u);
    // Every accessory except None, Glasses and Pearls is shown as the same accent dot at the upper
    // right of the head; Pearls show nothing at this size.
    if (look.accessory != Accessory::None && look.accessory != Accessory::Glasses &&
        look.accessory != Accessory::Pearls) {
        p.setBrush(look.accent);
        p.drawEllipse(head + QPointF(3.6 * u, -4.4 * u), 1.5 * u, 1.5 * u);
    }
    // Glasses become accent-coloured rings around the two eyes, using the same centres as the eyes
    // above.
    if (look.accessory == Accessory::Glasses) {
        p.setPen(QPen(look.accent, 0.6 * u));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(head + QPointF(-1.7 * u, 1.6 * u), 1.5 * u, 1.4 * u);
        p.drawEllipse(head + QPointF(1.7 * u, 1.6 * u), 1.5 * u, 1.4 * u);
    }
    return s.done();
}

// A 40-unit grid: two palms mirrored about the centre line with motion strokes on both sides.
QImage clapIcon(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    const double u = s.w() / 40.0;
    // side is -1 for the left palm and 1 for the right; it mirrors both the offset and the
    // 18-degree tilt.
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(20 * u + side * 4 * u, 22 * u);
        p.rotate(side * 18);
        QPainterPath palm;
        palm.addRoundedRect(QRectF(-5 * u, -12 * u, 10 * u, 22 * u), 5 * u, 5 * u);
        ink(p, palm, skinColour(), 1.2 * u);
        // Restoring here keeps each palm's translation and rotation from adding onto the next one.
        p.restore();
    }
    p.setPen(QPen(QColor(240, 150, 40), 1.8 * u, Qt::SolidLine, Qt::RoundCap));
    for (double side : {-1.0, 1.0}) {
        // Two strokes per side, placed outside the palms to read as the sound of the clap.
        p.drawLine(QPointF(20 * u + side * 11 * u, 8 * u), QPointF(20 * u + side * 15 * u, 4 * u));
        p.drawLine(QPointF(20 * u + side * 13 * u, 13 * u),
                   QPointF(20 * u + side * 18 * u, 12 * u));
    }
    return s.done();
}

// The jingles are drawn after the frame so they sit on its rim.
QImage tambourineIcon(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    const double u = s.w() / 40.0;
    QPainterPath frame;
    frame.addEllipse(QPointF(18 * u, 22 * u), 13 * u, 13 * u);
    ink(p, frame, QBrush(QColor(250, 245, 230)), QColor(200, 60, 60), 3 * u);
    p.setPen(QPen(QColor(150, 150, 160), 0.8 * u));
    p.setBrush(QColor(240, 210, 80));
    for (int i = 0; i < 6; ++i) {
        // Six jingles at 60-degree steps round the rim; i = 0 lands at (31u, 22u), the rightmost
        // point.
        const double a = i * M_PI / 3;
        p.drawEllipse(QPointF(18 * u + 13 * u * std::cos(a), 22 * u + 13 * u * std::sin(a)),
                      2.6 * u, 1.6 * u);
    }
    QPainterPath hand;
    // The hand holds the frame at its upper right.
    hand.addRoundedRect(QRectF(24 * u, 4 * u, 12 * u, 9 * u), 4 * u, 4 * u);
    ink(p, hand, skinColour(), 1.0 * u);
    return s.done();
}

// An open mouth from three quadratic curves, with teeth, tongue and three shout lines to its
// right.
QImage shoutIcon(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    const double u = s.w() / 40.0;
    QPainterPath mouth;
    mouth.moveTo(8 * u, 14 * u);
    mouth.quadTo(18 * u, 10 * u, 28 * u, 14 * u);
    mouth.quadTo(27 * u, 34 * u, 18 * u, 34 * u);
    mouth.quadTo(9 * u, 34 * u, 8 * u, 14 * u);
    ink(p, mouth, QColor(150, 40, 55), 1.2 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white band over the upper edge reads as the top teeth.
    p.drawRect(QRectF(11 * u, 13.5 * u, 14 * u, 3 * u));
    p.setBrush(QColor(240, 120, 130));
    p.drawEllipse(QPointF(18 * u, 29 * u), 6 * u, 3.5 * u);
    p.setPen(QPen(QColor(230, 60, 90), 2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(31 * u, 10 * u), QPointF(37 * u, 6 * u));
    p.drawLine(QPointF(32 * u, 19 * u), QPointF(38 * u, 19 * u));
    p.drawLine(QPointF(31 * u, 28 * u), QPointF(37 * u, 32 * u));
    return s.done();
}

QImage tossingHand(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    // Separate horizontal and vertical units lay the hands out on a 120 x 75 grid that stretches
    // with the sheet's proportions.
    const double u = s.w() / 120.0;
    const double v = s.h() / 75.0;
    for (double side : {-1.0, 1.0}) {
        // Hand centres at 33 and 87 units across.
        const double cx = 60 * u + side * 27 * u;
        QPainterPath cuff;
        cuff.addRoundedRect(QRectF(cx - 15 * u, 52 * v, 30 * u, 23 * v), 6 * u, 6 * u);
        ink(p, cuff, QColor(250, 250, 252), 1.2 * u);
        QPainterPath palm;
        palm.addRoundedRect(QRectF(cx - 17 * u, 22 * v, 34 * u, 34 * v), 12 * u, 12 * u);
        // Four fingers 8.2 units apart; the outer two (i = 0 and 3) start 5 units lower, so they
        // come out shorter than the middle two.
        for (int i = 0; i < 4; ++i)
            palm.addRoundedRect(QRectF(cx + (-16 + i * 8.2) * u,
                                       (4 + (i == 0 || i == 3 ? 5 : 0)) * v, 7.4 * u, 26 * v),
                                3.5 * u, 3.5 * u);
        // The thumb always points toward the middle: right of the left hand, left of the right
        // hand.
        palm.addRoundedRect(QRectF(side < 0 ? cx + 12 * u : cx - 28 * u, 30 * v, 16 * u, 9 * v),
                            4 * u, 4 * u);
        // Merging palm, fingers and thumb into one outline keeps the overlaps from showing
        // internal edges.
        palm.setFillRule(Qt::WindingFill);
        ink(p, palm.simplified(), skinColour(), 1.4 * u);
    }
    return s.done();
}

namespace {

// A drink held up in a hand, centred on the glass.
void drawDrink(QPainter& p, QPointF at, double size, Drink drink) {
    // Beer and Cocktail have their own shapes; any other value, None included, falls through to
    // the tumbler.
    QPainterPath glass;
    if (drink == Drink::Beer) {
        const QRectF mug(at.x() - size * 0.4, at.y() - size * 0.5, size * 0.8, size);
        p.setPen(QPen(QColor(200, 210, 220), size * 0.1));
        p.setBrush(Qt::NoBrush);
        // The handle is drawn before the mug so the mug body covers its inner half.
        p.drawRoundedRect(
            QRectF(mug.right() - size * 0.1, mug.top() + size * 0.2, size * 0.35, size * 0.5),
            size * 0.12, size * 0.12);
        glass.addRoundedRect(mug, size * 0.08, size * 0.08);
        ink(p, glass,
            QBrush(vertical(mug.top(), mug.bottom(), QColor(255, 200, 60), QColor(230, 150, 30))),
            QColor(150, 110, 40), 1);
        QPainterPath foam;
        // The foam is wider than the mug and overlaps its top, so it spills over the rim.
        foam.addRoundedRect(
            QRectF(mug.left() - size * 0.05, mug.top() - size * 0.12, size * 0.9, size * 0.28),
            size * 0.12, size * 0.12);
        ink(p, foam, QColor(255, 252, 240), 1);
    } else if (drink == Drink::Cocktail) {
        glass.moveTo(at.x() - size * 0.45, at.y() - size * 0.45);
        glass.lineTo(at.x() + size * 0.45, at.y() - size * 0.45);
        // The bowl is a downward triangle whose tip at size * 0.1 below centre is where the stem
        // starts.
        glass.lineTo(at.x(), at.y() + size * 0.1);
        glass.closeSubpath();
        ink(p, glass, QColor(230, 60, 100, 220), 1);
        p.setPen(QPen(QColor(190, 200, 215), size * 0.07));
        p.drawLine(QPointF(at.x(), at.y() + size * 0.1), QPointF(at.x(), at.y() + size * 0.55));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 20, 40));
        p.drawEllipse(QPointF(at.x() + size * 0.15, at.y() - size * 0.5), size * 0.1, size * 0.1);
    } else {
        const QRectF tumbler(at.x() - size * 0.3, at.y() - size * 0.5, size * 0.6, size);
        glass.addRoundedRect(tumbler, size * 0.06, size * 0.06);
        ink(p, glass, QBrush(QColor(230, 240, 250, 200)), QColor(150, 170, 190), 1);
        // The liquid fills the lower part of the tumbler, inset 2 pixels from its sides and
        // bottom.
        p.fillRect(tumbler.adjusted(2, size * 0.35, -2, -2), QColor(250, 170, 70, 220));
    }
    QPainterPath hand;
    // The hand is drawn last, below the glass centre, so it covers the lower part of the glass as
    // if gripping it.
    hand.addEllipse(QPointF(at.x() - size * 0.05, at.y() + size * 0.3), size * 0.32, size * 0.26);
    ink(p, hand, skinColour(), 1);
}

} // namespace

// Paints straight into the given painter, so it can be reused by other drawings as well as by
// portrait().
void paintPortrait(QPainter& p, QSizeF size, Member member, Outfit outfit, Drink drink) {
    const double w = size.width();
    const double h = size.height();
    const Look& look = lookOf(member);
    // Background in two tints of the member's accent colour, lighter at the top.
    p.fillRect(QRectF(0, 0, w, h),
               vertical(0, h, lighter(look.accent, 0.7), lighter(look.accent, 0.35)));
    Pose pose;
    // A head half the frame wide and a mouth at 60% of the height give a bust shot.
    pose.head = w * 0.52;
    pose.mouth = QPointF(w / 2, h * 0.6);
    pose.outfit = outfit;
    // Only the Boss is drawn calm; every other member smiles.
    pose.expression = member == Member::Boss ? Expression::Calm : Expression::Smile;
    drawFigure(p, look, pose);
    if (drink != Drink::None)
        drawDrink(p, QPointF(w * 0.8, h * 0.78), w * 0.22, drink);
    // The frame line scales with width but never drops below 1; for width 80 it is 2.
    p.setPen(QPen(darker(look.accent, 0.3), std::max(1.0, w / 40.0)));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the border stays inside the picture.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

QImage portrait(QSize size, Member member, Outfit outfit, Drink drink) {
    Sheet s(size);
    paintPortrait(s.painter, size, member, outfit, drink);
    return s.done();
}

QImage fullFigure(QSize size, Member member, Outfit outfit, bool armsUp) {
    Sheet s(size);
    QPainter& p = s.painter;
    Pose pose;
    // The head is limited by whichever of width or height is tighter. Example 100 x 400 without
    // raised arms: min(45, 66.7) = 45.
    pose.head = std::min(s.w() * (armsUp ? 0.4 : 0.45), s.h() / (armsUp ? 7.0 : 6.0));
    // Without raised arms the mouth sits just under one head width down (45 * 0.95 + 2 = 44.75
    // above); with arms up it sits two head widths down.
    pose.mouth = QPointF(s.w() / 2, pose.head * (armsUp ? 2.0 : 0.95) + 2);
    pose.bothArmsRaised = armsUp;
    pose.outfit = outfit;
    pose.expression = Expression::Smile;
    drawFigure(p, lookOf(member), pose);
    return s.done();
}

QImage witch(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    Pose pose;
    pose.head = s.w() * 0.52;
    // The mouth is set left of centre and low so the raised right arm and wand fit inside the
    // sheet.
    pose.mouth = QPointF(s.w() * 0.45, pose.head * 1.85);
    pose.outfit = Outfit::Witch;
    pose.expression = Expression::Happy;
    pose.armRaised = true;
    drawFigure(p, lookOf(Member::Kona), pose);
    // The star wand in her raised hand.
    const QPointF hand(pose.mouth.x() + 0.92 * pose.head,
                       pose.mouth.y() - 0.3 * pose.head + 0.78 * pose.head - 1.05 * pose.head);
    // The wand's stick and star use fixed pixel offsets from the hand point, so they do not scale
    // with the sheet size.
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.drawLine(hand, hand + QPointF(-4, -18));
    p.setPen(QPen(QColor(200, 150, 20), 1));
    p.setBrush(QColor(255, 220, 70));
    p.drawPath(star(hand.x() - 4, hand.y() - 22, 8, 3.5, 5));
    return s.done();
}

QImage trainYou(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    // Laid out on a 150-unit grid taken from the width; the bottom bar ends at 150 units, so a
    // square sheet ends exactly there.
    const double u = s.w() / 150.0;
    p.fillRect(QRectF(0, 0, s.w(), s.h()),
               vertical(0, s.h(), QColor(200, 230, 255), QColor(240, 250, 255)));
    QPainterPath body;
    body.addRoundedRect(QRectF(22 * u, 14 * u, 106 * u, 126 * u), 22 * u, 22 * u);
    ink(p, body, QBrush(vertical(14 * u, 140 * u, QColor(240, 242, 245), QColor(200, 205, 215))),
        QColor(80, 90, 110), 2 * u);
    // The line colour band of the loop line.
    p.fillRect(QRectF(22 * u, 96 * u, 106 * u, 14 * u), QColor(120, 200, 80));
    QPainterPath window;
    window.addRoundedRect(QRectF(32 * u, 26 * u, 86 * u, 44 * u), 8 * u, 8 * u);
    ink(p, window, QBrush(vertical(26 * u, 70 * u, QColor(60, 80, 110), QColor(120, 150, 190))),
        QColor(40, 50, 70), 2 * u);
    // The caption is centred in the window rectangle, so the text sits on the glass.
    outlinedCaption(p, QRectF(32 * u, 26 * u, 86 * u, 44 * u), QStringLiteral("YOU"), 32 * u,
                    QColor(255, 240, 120), QColor(40, 40, 60), 3 * u);
    for (double side : {-1.0, 1.0}) {
        QPainterPath lamp;
        // Two headlamps mirrored 36 units either side of the centre at x = 75.
        lamp.addEllipse(QPointF(75 * u + side * 36 * u, 84 * u), 7 * u, 7 * u);
        ink(p, lamp, QColor(255, 240, 170), 1.5 * u);
    }
    p.fillRect(QRectF(40 * u, 140 * u, 70 * u, 10 * u), QColor(70, 70, 80));
    return s.done();
}

// The drawing uses only the sheet width minus transparentRight; the right strip of that many units
// gets no background and no machine.
QImage timeRecorder(QSize size, int frame, int transparentRight) {
    Sheet s(size);
    QPainter& p = s.painter;
    const double u = (s.w() - transparentRight) / 120.0;
    p.fillRect(QRectF(0, 0, s.w() - transparentRight, s.h()), QColor(255, 238, 255));
    // The machine.
    QPainterPath machine;
    machine.addRoundedRect(QRectF(20 * u, 40 * u, 80 * u, 74 * u), 8 * u, 8 * u);
    ink(p, machine, QBrush(vertical(40 * u, 114 * u, QColor(240, 240, 235), QColor(200, 200, 195))),
        QColor(90, 90, 100), 1.5 * u);
    QPainterPath dial;
    dial.addEllipse(QPointF(60 * u, 70 * u), 20 * u, 20 * u);
    ink(p, dial, QColor(255, 255, 250), 1.5 * u);
    p.setPen(QPen(QColor(40, 40, 50), 2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60 * u, 70 * u), QPointF(60 * u, 56 * u));
    p.drawLine(QPointF(60 * u, 70 * u), QPointF(70 * u, 74 * u));
    p.fillRect(QRectF(40 * u, 96 * u, 40 * u, 6 * u), QColor(60, 60, 70));
    // The card: above the slot at rest, pushed in with a clunk when punching.
    const double cardTop = frame == 2 ? 58 * u : 8 * u;
    QPainterPath card;
    card.addRect(QRectF(46 * u, cardTop, 28 * u, 44 * u));
    // Frame 3 draws no card at all.
    if (frame != 3) {
        ink(p, card, QColor(250, 245, 220), 1.2 * u);
        p.setPen(QPen(QColor(200, 120, 120), 0.8 * u));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(49 * u, cardTop + (8 + i * 7) * u),
                       QPointF(71 * u, cardTop + (8 + i * 7) * u));
    }
    // The caption spans the full sheet width, including the strip excluded from the background.
    if (frame == 2)
        outlinedCaption(p, QRectF(0, 2 * u, s.w(), 30 * u), QStringLiteral("ガチャン！"), 17 * u,
                        QColor(255, 120, 60), Qt::white, 3 * u);
    if (frame == 3) {
        // The rare frame: the partner peeks out from behind the machine and winks.
        Pose pose;
        pose.head = 44 * u;
        pose.mouth = QPointF(60 * u, 34 * u);
        pose.expression = Expression::Happy;
        pose.outfit = Outfit::Suit;
        p.save();
        // The clip stops the figure just below the machine's top edge at 40 units, so the machine
        // seems to hide the rest of her body.
        p.setClipRect(QRectF(0, 0, s.w(), 41 * u));
        drawFigure(p, lookOf(Member::Kona), pose);
        // Restoring drops the clip before the star is drawn.
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 120, 160));
        p.drawPath(star(100 * u, 18 * u, 8 * u, 3 * u, 5));
    }
    return s.done();
}

// The strip has a name line, a label line and a row of six entry boxes.
QImage timeCardStrip(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    const QColor pink(235, 120, 160);
    p.setPen(QPen(pink, 1.2));
    p.setBrush(QColor(255, 250, 252, 230));
    p.drawRoundedRect(QRectF(1, 1, s.w() - 2, s.h() - 2), 3, 3);
    caption(p, QRectF(0, 1, s.w(), s.h() * 0.32), QStringLiteral("Quorvin"), s.h() * 0.24, pink);
    caption(p, QRectF(0, s.h() * 0.3, s.w(), s.h() * 0.26), QStringLiteral("MAIL ID"), s.h() * 0.18,
            QColor(120, 110, 130), false);
    p.setPen(QPen(pink, 0.8));
    p.setBrush(Qt::NoBrush);
    // Six cells fill the width minus 5-unit margins; each box is 2 units narrower than its cell.
    // For width 70: cells of 10, boxes from 5 to 63.
    const double box = (s.w() - 10) / 6.0;
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(5 + i * box, s.h() * 0.62, box - 2, s.h() * 0.28));
    return s.done();
}

QImage clearPicture(QSize size, bool announced) {
    // Drawn at the full picture's proportions, then cut to the size asked for: the announced
    // picture is laid over the top part of the first, so both share one drawing.
    const double w = size.width();
    // The canvas is always four-fifths as tall as it is wide, whatever height was asked for.
    const double h = w * 0.8;
    QImage image = canvas(size.width(), int(h));
    QPainter p(&image);
    prepare(p);
    p.fillRect(QRectF(0, 0, w, h), vertical(0, h, QColor(190, 230, 255), QColor(240, 250, 255)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 130));
    // Sixteen light rays at 22.5-degree steps from a point just below mid-height; each is a wedge
    // of ±0.08 radians and w long, so it runs past the edges.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        QPainterPath ray;
        ray.moveTo(w / 2, h * 0.55);
        ray.lineTo(w / 2 + w * std::cos(a - 0.08), h * 0.55 + w * std::sin(a - 0.08));
        ray.lineTo(w / 2 + w * std::cos(a + 0.08), h * 0.55 + w * std::sin(a + 0.08));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    // Papers flying for joy.
    for (int i = 0; i < 7; ++i) {
        p.save();
        // Papers step across by 0.14 of the width; (i * 37) % 10 scatters their heights. For i = 1
        // that gives 7, so y = 0.3 + 0.315 = 0.615 of the height.
        p.translate(w * (0.08 + 0.14 * i), h * (0.3 + 0.45 * ((i * 37) % 10) / 10.0));
        p.rotate(-30 + i * 17);
        ink(p, rounded(QRectF(-9, -12, 18, 24), 2), QColor(255, 255, 250), 1);
        p.restore();
    }
    Pose pose;
    pose.head = w * 0.33;
    pose.mouth = QPointF(w * 0.5, h * 0.56);
    // The announced picture swaps the smile for the Happy expression; the pose is otherwise
    // identical.
    pose.expression = announced ? Expression::Happy : Expression::Smile;
    pose.outfit = Outfit::Suit;
    pose.bothArmsRaised = true;
    pose.blush = true;
    drawFigure(p, lookOf(Member::Kona), pose);
    // The banner space at the top, filled once the game is cleared.
    const QRectF banner(w * 0.06, h * 0.03, w * 0.88, h * 0.2);
    // The dashed empty banner is drawn in both versions; the announced one then paints a filled
    // banner over the same rectangle.
    p.setPen(QPen(QColor(230, 120, 120), 2, Qt::DashLine));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(banner, 8, 8);
    if (announced) {
        ink(p, rounded(banner, 8),
            QBrush(vertical(banner.top(), banner.bottom(), QColor(255, 250, 235),
                            QColor(255, 225, 200))),
            QColor(220, 60, 60), 2.5);
        outlinedCaption(p, banner, QStringLiteral("お仕事完了！"), banner.height() * 0.7,
                        QColor(225, 30, 40), Qt::white, 4);
    }
    p.end();
    // copy() works in device pixels while size is logical, so the crop is scaled by the drawing
    // scale.
    const int scale = drawingScale();
    return image.copy(0, 0, size.width() * scale, size.height() * scale);
}

QImage settingsBackdrop(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    p.fillRect(QRectF(0, 0, s.w(), s.h()),
               vertical(0, s.h(), QColor(70, 120, 190), QColor(150, 195, 235)));
    // The company badge: the tower of the story's company under a circle of light.
    QRadialGradient halo(QPointF(s.w() * 0.2, s.h() * 0.42), s.w() * 0.2);
    halo.setColorAt(0, QColor(255, 255, 255, 130));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(s.w() * 0.2, s.h() * 0.42), s.w() * 0.2, s.w() * 0.2);
    const QRectF tower(s.w() * 0.11, s.h() * 0.24, s.w() * 0.18, s.h() * 0.36);
    ink(p, rounded(tower, 3),
        QBrush(vertical(tower.top(), tower.bottom(), QColor(235, 242, 250), QColor(180, 200, 225))),
        QColor(60, 80, 120), 1.5);
    // Windows are 5-pixel squares on a 9-pixel grid, kept 5 to 8 pixels clear of the tower's
    // edges; the count grows with the tower size.
    for (double y = tower.top() + 6; y < tower.bottom() - 8; y += 9)
        for (double x = tower.left() + 5; x < tower.right() - 6; x += 9)
            p.fillRect(QRectF(x, y, 5, 5), QColor(100, 150, 210));
    // The desk with a time card on it.
    const QRectF desk(0, s.h() * 0.72, s.w() * 0.4, s.h() * 0.28);
    p.fillRect(desk,
               vertical(desk.top(), desk.bottom(), QColor(190, 140, 95), QColor(150, 105, 70)));
    p.save();
    // The card is drawn about its own centre and tilted 8 degrees, with a pink band along its top.
    p.translate(s.w() * 0.2, s.h() * 0.8);
    p.rotate(-8);
    ink(p, rounded(QRectF(-22, -14, 44, 28), 2), QColor(252, 245, 225), 1);
    p.fillRect(QRectF(-22, -14, 44, 7), QColor(240, 150, 170));
    p.restore();
    outlinedCaption(p, QRectF(0, s.h() * 0.03, s.w() * 0.4, s.h() * 0.18),
                    QStringLiteral("Quorvin"), s.h() * 0.1, Qt::white, QColor(40, 70, 130), 3);
    // The light panel behind the labels, boxes and buttons; it reaches past the right column of
    // controls (369 px) so they sit inside it rather than on its rounded edge.
    QPainterPath panel;
    // Fixed pixel placement: the panel starts 145 pixels in and ends 2 pixels short of the right
    // edge.
    panel.addRoundedRect(QRectF(145, 6, s.w() - 147, s.h() - 12), 10, 10);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(panel);
    return s.done();
}

namespace {

// Flowers tied in a paper wrap, filling a box of 100 x 130 units.
void drawFlowers(QPainter& p, const QRectF& box) {
    // Only the box width sets the unit; the drawing is always 130 units tall, so the box height is
    // not used.
    const double u = box.width() / 100.0;
    p.save();
    p.translate(box.topLeft());
    p.setPen(QPen(QColor(70, 140, 70), 2.5 * u));
    // Five stems fan from one point at the bottom of the wrap to x = 22 to 78 units at the blossom
    // height.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(50 * u, 125 * u), QPointF((50 + i * 14) * u, 30 * u));
    const QColor petals[] = {QColor(255, 150, 180), QColor(255, 220, 90), QColor(180, 140, 230),
                             QColor(250, 120, 100), QColor(255, 255, 255)};
    for (int i = 0; i < 7; ++i) {
        // Two rows of blossoms: i = 0 to 3 start at x = 22, 41, 60, 79 on y = 15; i = 4 to 6 shift
        // 9 units right and 28 down. Odd i drop a further 8 units.
        const QPointF at((22 + (i % 4) * 19 + (i / 4) * 9) * u,
                         (15 + (i / 4) * 28 + (i % 2) * 8) * u);
        // The colours cycle every five, so blossoms 5 and 6 repeat the first two colours.
        p.setPen(QPen(darker(petals[i % 5], 0.3), 1));
        p.setBrush(petals[i % 5]);
        p.drawPath(star(at.x(), at.y(), 13 * u, 7 * u, 6));
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(at, 4 * u, 4 * u);
    }
    // The wrap is drawn last, over the lower stems, tapering from 50 units wide to 12.
    QPainterPath wrap;
    wrap.moveTo(25 * u, 65 * u);
    wrap.lineTo(75 * u, 65 * u);
    wrap.lineTo(56 * u, 130 * u);
    wrap.lineTo(44 * u, 130 * u);
    wrap.closeSubpath();
    ink(p, wrap, QColor(250, 235, 245), 1.2 * u);
    p.restore();
}

} // namespace

QImage bouquet(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    caption(p, QRectF(0, 0, s.w(), s.h() * 0.2), QStringLiteral("Thank you!"), s.w() * 0.15,
            QColor(240, 200, 90));
    // The flowers start a quarter of the way down, under the caption, and take a height of 1.3
    // times the width.
    drawFlowers(p, QRectF(0, s.h() * 0.25, s.w(), s.w() * 1.3));
    return s.done();
}

QImage partnerWithBouquet(QSize size) {
    Sheet s(size);
    QPainter& p = s.painter;
    Pose pose;
    // Head size uses the same width-or-height limit as fullFigure.
    pose.head = std::min(s.w() * 0.45, s.h() / 6.0);
    pose.mouth = QPointF(s.w() / 2, pose.head * 1.1 + 2);
    pose.outfit = Outfit::Suit;
    pose.expression = Expression::Happy;
    pose.blush = true;
    drawFigure(p, lookOf(Member::Kona), pose);
    // The flowers held up in front of her, both hands on the wrap.
    const double width = s.w() * 0.6;
    // The bouquet starts just below the mouth and is 60% of the sheet width, so it covers her
    // chest.
    const QRectF flowers(s.w() / 2 - width / 2, pose.mouth.y() + pose.head * 0.45, width,
                         width * 1.3);
    drawFlowers(p, flowers);
    for (double side : {-1.0, 1.0}) {
        QPainterPath hand;
        // Flower units are width / 100, so width * 0.95 is 95 units down, within the wrap that
        // runs from 65 to 130 units; the hands sit 12 units either side of its centre.
        hand.addEllipse(QPointF(s.w() / 2 + side * width * 0.12, flowers.top() + width * 0.95),
                        pose.head * 0.1, pose.head * 0.12);
        ink(p, hand, skinColour(), 1);
    }
    return s.done();
}

QImage wordCard(QSize size, const QString& words) {
    Sheet s(size);
    QPainter& p = s.painter;
    // Corner radius is 12% of the shorter side, so cards of any shape keep similar corners.
    ink(p, rounded(QRectF(1, 1, s.w() - 2, s.h() - 2), std::min(s.w(), s.h()) * 0.12),
        QBrush(vertical(0, s.h(), QColor(255, 250, 235), QColor(250, 225, 200))),
        QColor(200, 140, 100), 1.5);
    // Text is 18% of the card height, held between 6 and 16: a 40-high card gets 7.2, a 120-high
    // card is capped at 16.
    caption(p, QRectF(3, 3, s.w() - 6, s.h() - 6), words, std::clamp(s.h() * 0.18, 6.0, 16.0),
            QColor(120, 70, 50));
    return s.done();
}

} // namespace art
