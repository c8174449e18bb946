/*
 * Paints a stylised figure with QPainter from a Look (hair, face, clothes, accessory) and a Pose
 * (mouth position, head size, expression, arms, outfit). Every shape is placed through a Frame
 * whose unit is the head width and whose origin sits 0.30 units above the mouth, so the figure
 * moves and scales with pose.mouth and pose.head. drawFigure paints back to front in a fixed
 * order, and later layers are meant to cover earlier ones: accessory behind, back hair, body,
 * face, front hair, raised arms, brows, sprout, front accessory, hat. drawOpenMouth and
 * drawJoyfulFace are overlays for a figure already drawn with the same pose: they paint skin over
 * part of the face and redraw it. Fill, outline and colour helpers such as ink, darker and star
 * come from Paint.h.
 */
#include "Figure.h"

#include "Paint.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>

namespace art {

namespace {

// The shoulder line, below the centre of the face.
constexpr double kShoulder = 0.72;

// Proportions are given in units of the face width; the frame below turns them into pixels.
struct Frame {
    // cx and cy are the pixel position of unit (0, 0), the face centre, and h is pixels per unit.
    // x and y map unit coordinates by cx + units * h, so with h = 80 a value of 0.5 lands 40
    // pixels right of or below the centre; positive y is downwards, as in Qt.
    double cx, cy, h;
    double x(double units) const { return cx + units * h; }
    double y(double units) const { return cy + units * h; }
    QPointF at(double ux, double uy) const { return {x(ux), y(uy)}; }
    // Scales a distance without adding the origin, for radii, offsets and pen widths.
    double len(double units) const { return units * h; }
};

Frame frameOf(const Pose& pose) {
    // The face centre lies 0.30 head widths above the mouth, so f.at(0, 0.3) gives back
    // pose.mouth. Example: mouth (100, 200) and head 80 give cy = 200 - 24 = 176.
    return {pose.mouth.x(), pose.mouth.y() - 0.30 * pose.head, pose.head};
}

QColor inkOf(const Look& look) {
    // The one line colour for hair outlines, lashes, brows and the closed eye, tied to the hair
    // colour so dark and light hair get matching ink.
    return darker(look.hair, 0.65);
}

// The jaw: how wide the cheeks stay, how low they turn in, how far the chin reaches and how
// broad its point is.
struct Jaw {
    // As facePath uses them: cheek and turn are the x and y of the first control point of each jaw
    // curve, point is the x of the second control (set at chin - 0.06), and chin is the y of the
    // lowest point.
    double cheek, turn, chin, point;
};

Jaw jawOf(Chin chin) {
    switch (chin) {
    case Chin::Round:
        return {0.47, 0.32, 0.47, 0.3};
    case Chin::Pointed:
        // A small point (0.09) with a low chin (0.53) gives the narrowest, sharpest jaw of the
        // four.
        return {0.43, 0.16, 0.53, 0.09};
    case Chin::Long:
        return {0.44, 0.32, 0.56, 0.17};
    case Chin::Oval:
        break;
    }
    return {0.45, 0.25, 0.5, 0.22};
}

// Traces the face clockwise from the left temple: down the left side, along the jaw to the chin at
// (0, jaw.chin), mirrored up the right side, then over the crown back to the start, so the outline
// is symmetric about x = 0.
QPainterPath facePath(const Frame& f, Chin chin) {
    const Jaw jaw = jawOf(chin);
    QPainterPath path;
    path.moveTo(f.at(-0.47, -0.35));
    path.lineTo(f.at(-0.46, 0.02));
    path.cubicTo(f.at(-jaw.cheek, jaw.turn), f.at(-jaw.point, jaw.chin - 0.06), f.at(0, jaw.chin));
    path.cubicTo(f.at(jaw.point, jaw.chin - 0.06), f.at(jaw.cheek, jaw.turn), f.at(0.46, 0.02));
    path.lineTo(f.at(0.47, -0.35));
    // The quad's control at y -0.62 rounds the skull top; it is hidden under the hair cap in
    // drawFigure but still closes the fill area.
    path.quadTo(f.at(0, -0.62), f.at(-0.47, -0.35));
    return path;
}

// --- hair -------------------------------------------------------------------------------

QBrush hairBrush(const Look& look, const Frame& f, double bottomUnits) {
    // The gradient spans from y -0.7 units, the top of the head, to the depth passed in, with a
    // lightened hair colour at one end and a darkened one at the other, so each piece of hair
    // shades over its own height.
    return QBrush(
        vertical(f.y(-0.7), f.y(bottomUnits), lighter(look.hair, 0.12), darker(look.hair, 0.18)));
}

// A curtain of hair falling from the head to the given depth, with pointed strands.
QPainterPath hairCurtain(const Frame& f, double halfWidth, double bottom, int strands) {
    // The path goes over the crown from temple to temple, down the right side, along the jagged
    // hem from right to left, and up the left side back to the start.
    QPainterPath path;
    path.moveTo(f.at(-0.58, -0.2));
    path.cubicTo(f.at(-0.7, -0.9), f.at(0.7, -0.9), f.at(0.58, -0.2));
    path.cubicTo(f.at(halfWidth * 0.95, bottom * 0.4), f.at(halfWidth, bottom * 0.7),
                 f.at(halfWidth, bottom - 0.12));
    // The hem is split into equal steps across 2 * halfWidth; for Long, 2 * 0.68 / 6 ≈ 0.227 units
    // per strand.
    const double step = 2 * halfWidth / strands;
    for (int i = 0; i < strands; ++i) {
        // Counting leftwards from the right edge, the final pass gives left = -halfWidth, so the
        // hem ends exactly on the left side the return curve starts from.
        const double left = halfWidth - step * (i + 1);
        // The strand tip sits halfway across its step at the full depth; for Long the first tip is
        // at x ≈ 0.567, y 2.1.
        path.lineTo(f.at(left + step * 0.5, bottom));
        // The notch between strands rises 0.12 units, and on every second strand a further 0.05,
        // so the hem is uneven.
        path.lineTo(f.at(left, bottom - 0.12 - (i % 2) * 0.05));
    }
    path.cubicTo(f.at(-halfWidth, bottom * 0.7), f.at(-halfWidth * 0.95, bottom * 0.4),
                 f.at(-0.58, -0.2));
    return path;
}

// Builds a closed tapering lock from root to tip, both in units; width and bend are in units too.
// The left edge starts 0.35 width left of the root, the right edge ends 0.35 width right of it,
// and the controls bulge by the full width near the root, so the lock is widest near its top.
// Every control is shifted sideways by bend, so a positive bend curves the lock to the right.
QPainterPath tail(const Frame& f, QPointF root, QPointF tip, double width, double bend) {
    QPainterPath path;
    const QPointF r = f.at(root.x(), root.y());
    const QPointF t = f.at(tip.x(), tip.y());
    const double w = f.len(width);
    const double b = f.len(bend);
    path.moveTo(r.x() - w * 0.35, r.y());
    // The vertical control positions are fractions (0.3 and 0.35 here, 0.4 on the way back) of the
    // root-to-tip drop, so the curve keeps its shape at any length.
    path.cubicTo(r.x() - w + b, r.y() + (t.y() - r.y()) * 0.3, t.x() - w * 0.6 + b,
                 t.y() - (t.y() - r.y()) * 0.35, t.x(), t.y());
    path.cubicTo(t.x() + w * 0.7 + b, t.y() - (t.y() - r.y()) * 0.4, r.x() + w + b,
                 r.y() + (t.y() - r.y()) * 0.3, r.x() + w * 0.35, r.y());
    path.closeSubpath();
    return path;
}

// Everything here lies behind the face and body, which are painted over it later in drawFigure.
void drawBackHair(QPainter& p, const Look& look, const Frame& f) {
    const QColor line = inkOf(look);
    switch (look.style) {
    case HairStyle::Long:
        // Long, wavy, bob and straight hair differ only in curtain width, depth and strand count;
        // the brush is given the same depth so its gradient ends at the hem.
        ink(p, hairCurtain(f, 0.68, 2.1, 6), hairBrush(look, f, 2.1), line, f.len(0.012));
        break;
    case HairStyle::Wavy: {
        QPainterPath wave = hairCurtain(f, 0.72, 1.15, 5);
        ink(p, wave, hairBrush(look, f, 1.15), line, f.len(0.012));
        break;
    }
    case HairStyle::Bob:
        ink(p, hairCurtain(f, 0.6, 0.52, 4), hairBrush(look, f, 0.52), line, f.len(0.012));
        break;
    case HairStyle::Straight:
        ink(p, hairCurtain(f, 0.6, 1.05, 9), hairBrush(look, f, 1.05), line, f.len(0.012));
        break;
    case HairStyle::Ponytail:
        // The tail is painted before the short curtain so the curtain covers its root on the
        // crown.
        ink(p, tail(f, {0.3, -0.55}, {0.95, 1.1}, 0.34, 0.25), hairBrush(look, f, 1.1), line,
            f.len(0.012));
        ink(p, hairCurtain(f, 0.58, 0.3, 4), hairBrush(look, f, 0.3), line, f.len(0.012));
        break;
    case HairStyle::Twintails:
        // The two tails mirror each other: roots at x ±0.5, tips at ±1.0 and opposite bends, so
        // both curve outwards.
        ink(p, tail(f, {-0.5, -0.38}, {-1.0, 1.75}, 0.34, -0.2), hairBrush(look, f, 1.75), line,
            f.len(0.012));
        ink(p, tail(f, {0.5, -0.38}, {1.0, 1.75}, 0.34, 0.2), hairBrush(look, f, 1.75), line,
            f.len(0.012));
        ink(p, hairCurtain(f, 0.58, 0.3, 4), hairBrush(look, f, 0.3), line, f.len(0.012));
        break;
    case HairStyle::Bun: {
        QPainterPath bun;
        bun.addEllipse(f.at(0.12, -0.72), f.len(0.25), f.len(0.22));
        // The brush depth of -0.5 sets the gradient end near the bun's lower edge (bun centre
        // -0.72, radius 0.22) rather than at a hem.
        ink(p, bun, hairBrush(look, f, -0.5), line, f.len(0.012));
        ink(p, hairCurtain(f, 0.56, 0.15, 4), hairBrush(look, f, 0.15), line, f.len(0.012));
        break;
    }
    case HairStyle::SideTail:
    // A side tail gets only the short curtain here; its tail is painted in front of the body in
    // drawFrontHair.
    case HairStyle::Short:
        ink(p, hairCurtain(f, 0.58, 0.3, 4), hairBrush(look, f, 0.3), line, f.len(0.012));
        break;
    }
}

// side is -1 for the left lock and 1 for the right and mirrors every x. The outer edge falls from
// the temple at x 0.56 to the tip at (0.42, bottom) and the inner edge climbs back to x 0.36, so
// the lock narrows to a point.
QPainterPath sideLock(const Frame& f, double side, double bottom) {
    QPainterPath path;
    path.moveTo(f.at(side * 0.56, -0.25));
    path.cubicTo(f.at(side * 0.56, bottom * 0.5), f.at(side * 0.5, bottom * 0.8),
                 f.at(side * 0.42, bottom));
    path.cubicTo(f.at(side * 0.42, bottom * 0.6), f.at(side * 0.4, 0.0), f.at(side * 0.36, -0.2));
    path.closeSubpath();
    return path;
}

// The fringe's edge, from the right temple to the left one.
void addFringe(QPainterPath& cap, const Frame& f, Fringe fringe) {
    // The cap path arrives here at the right side, (0.58, 0.05), and the caller closes it from the
    // last point back to (-0.58, 0.05), so each case must run from right to left and end near the
    // left temple.
    switch (fringe) {
    case Fringe::Blunt:
        // Cut straight across just above the brows, the ends a little longer.
        cap.lineTo(f.at(0.52, -0.1));
        // The middle at y -0.135 is higher than the ends at -0.1, which is what leaves the ends
        // longer.
        cap.quadTo(f.at(0.3, -0.14), f.at(0, -0.135));
        cap.quadTo(f.at(-0.3, -0.14), f.at(-0.52, -0.1));
        return;
    case Fringe::Swept:
        // One long lock swept across the forehead from a parting on the right.
        cap.lineTo(f.at(0.5, -0.25));
        cap.cubicTo(f.at(0.3, -0.45), f.at(0.05, -0.24), f.at(-0.2, -0.12));
        cap.quadTo(f.at(-0.34, -0.06), f.at(-0.48, -0.02));
        cap.quadTo(f.at(-0.44, -0.12), f.at(-0.5, -0.2));
        return;
    case Fringe::Parted:
        // Parted in the middle, the forehead open between two curtains.
        cap.lineTo(f.at(0.5, -0.02));
        cap.cubicTo(f.at(0.42, -0.3), f.at(0.16, -0.4), f.at(0, -0.52));
        cap.cubicTo(f.at(-0.16, -0.4), f.at(-0.42, -0.3), f.at(-0.5, -0.02));
        return;
    case Fringe::Zigzag:
        // Zigzag, and any value not listed, falls out of the switch to the jagged edge below.
        break;
    }
    // Six tip positions from right to left, 0.16 to 0.18 units apart, matching the six loop
    // passes.
    const double tips[] = {0.46, 0.3, 0.12, -0.06, -0.24, -0.4};
    cap.lineTo(f.at(0.5, -0.2));
    for (int i = 0; i < 6; ++i) {
        const double x = tips[i];
        // Tips at odd positions end 0.03 units higher, so neighbouring points differ in length.
        const double depth = (i % 2 == 0) ? 0.0 : -0.03;
        cap.quadTo(f.at(x + 0.06, -0.22), f.at(x, depth));
        // After each tip the edge climbs back to a notch at y -0.26, 0.1 units left of the tip,
        // before the next tip starts.
        cap.quadTo(f.at(x - 0.02, -0.14), f.at(x - 0.1, -0.26));
    }
    cap.lineTo(f.at(-0.5, -0.2));
}

// How far below the face centre the side locks reach, in units; styles not listed get 0.5.
double sideLockDepth(HairStyle style) {
    switch (style) {
    case HairStyle::Short:
        return 0.25;
    case HairStyle::Bun:
        return 0.3;
    case HairStyle::Straight:
        return 0.75;
    default:
        return 0.5;
    }
}

void drawFrontHair(QPainter& p, const Look& look, const Frame& f) {
    const QColor line = inkOf(look);
    // One brush for the cap and both side locks, its gradient ending at 0.4 units, so they shade
    // as one mass.
    const QBrush brush = hairBrush(look, f, 0.4);
    // The cap over the skull, ending in the fringe.
    QPainterPath cap;
    // The cap starts at the left side at y 0.05 and crosses the crown to the right; addFringe then
    // brings the edge back across the forehead.
    cap.moveTo(f.at(-0.58, 0.05));
    cap.cubicTo(f.at(-0.66, -0.85), f.at(0.66, -0.85), f.at(0.58, 0.05));
    addFringe(cap, f, look.face.fringe);
    cap.closeSubpath();
    ink(p, cap, brush, line, f.len(0.012));

    const double lockDepth = sideLockDepth(look.style);
    ink(p, sideLock(f, -1, lockDepth), brush, line, f.len(0.012));
    // The locks are painted after the cap, so their tops lie over the cap's sides.
    ink(p, sideLock(f, 1, lockDepth), brush, line, f.len(0.012));

    // The ring of light on glossy hair.
    QPen shine(lighter(look.hair, 0.45), f.len(0.05), Qt::SolidLine, Qt::RoundCap);
    p.setPen(shine);
    p.setBrush(Qt::NoBrush);
    // Two arcs on the crown with a gap between x 0.02 and 0.14; the second moveTo starts a new
    // subpath so they are not joined.
    QPainterPath ring;
    ring.moveTo(f.at(-0.36, -0.5));
    ring.quadTo(f.at(-0.1, -0.6), f.at(0.02, -0.58));
    ring.moveTo(f.at(0.14, -0.57));
    ring.quadTo(f.at(0.3, -0.53), f.at(0.4, -0.45));
    p.drawPath(ring);

    // The side tail is painted here, after the body, so it hangs in front of the shoulder; it
    // hangs down the left side (tip at x -0.7).
    if (look.style == HairStyle::SideTail) {
        ink(p, tail(f, {-0.45, 0.05}, {-0.7, 1.75}, 0.3, -0.1), hairBrush(look, f, 1.75), line,
            f.len(0.012));
    }
}

// --- face -------------------------------------------------------------------------------

// The outline of an open eye, in face widths: its half width, how high the upper lid and how
// low the lower lid bow, how much the outer corner lifts, and the size of the iris.
struct EyeGeometry {
    // width is half the eye's width, top and bottom how far the lids bow above and below the eye
    // centre, lift how far the outer corner rises (negative lowers it), and iris a scale factor on
    // the iris radii. All but iris are in units.
    double width, top, bottom, lift, iris;
};

EyeGeometry eyeOf(const Look& look) {
    // For male looks the eye shape choice is ignored and one smaller, flatter eye with a 0.75 iris
    // is used.
    if (look.male)
        return {0.095, 0.12, 0.09, 0.0, 0.75};
    switch (look.face.eyes) {
    case EyeShape::Round:
        return {0.1, 0.145, 0.11, 0.0, 1.08};
    case EyeShape::Droopy:
        return {0.105, 0.125, 0.09, -0.045, 1.0};
    case EyeShape::Upturned:
        return {0.105, 0.11, 0.07, 0.05, 0.95};
    case EyeShape::Narrow:
        return {0.105, 0.085, 0.06, 0.01, 0.9};
    case EyeShape::Almond:
        break;
    }
    return {0.105, 0.125, 0.09, 0.0, 1.0};
}

// side is -1 for the left eye and 1 for the right and mirrors the eye about the face's centre
// line; ex - side * w is always the inner corner, nearer the nose. The white is painted first and
// then used as a clip so the iris is cut off by the lids.
void drawOpenEye(QPainter& p, const Look& look, const Frame& f, double side) {
    const double ex = f.x(side * 0.2);
    const double ey = f.y(0.07);
    const EyeGeometry eye = eyeOf(look);
    const double w = f.len(eye.width);
    const double tall = eye.iris;
    const double top = f.len(eye.top);
    const double bottom = f.len(eye.bottom);
    const double lift = f.len(eye.lift);
    QPainterPath white;
    white.moveTo(ex - side * w, ey + f.len(0.01));
    white.cubicTo(ex - side * w * 0.6, ey - top + f.len(0.005), ex + side * w * 0.6,
                  ey - top - f.len(0.005) - lift * 0.5, ex + side * w, ey - f.len(0.03) - lift);
    white.cubicTo(ex + side * w * 0.7, ey + bottom - f.len(0.01) - lift * 0.3, ex - side * w * 0.5,
                  ey + bottom + f.len(0.01), ex - side * w, ey + f.len(0.01));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(white);

    p.save();
    p.setClipPath(white);
    QLinearGradient iris(0, ey - f.len(0.1), 0, ey + f.len(0.09));
    iris.setColorAt(0, darker(look.eyes, 0.55));
    iris.setColorAt(0.55, look.eyes);
    iris.setColorAt(1, lighter(look.eyes, 0.45));
    p.setBrush(iris);
    p.setPen(QPen(darker(look.eyes, 0.6), f.len(0.008)));
    // The iris radii scale with eye.iris: with Round (1.08) they are 0.073 by 0.103 units,
    // slightly taller than the white, so the clip cuts its top and bottom.
    p.drawEllipse(QPointF(ex + side * f.len(0.01), ey + f.len(0.005)), f.len(0.068 * tall),
                  f.len(0.095 * tall));
    p.setPen(Qt::NoPen);
    p.setBrush(darker(look.eyes, 0.7));
    p.drawEllipse(QPointF(ex + side * f.len(0.01), ey + f.len(0.0)), f.len(0.03), f.len(0.045));
    p.restore();

    p.setBrush(Qt::white);
    // The two highlights are offset by fixed amounts, not by side, so both eyes catch the light
    // from the same direction.
    p.drawEllipse(QPointF(ex + f.len(0.03), ey - f.len(0.035)), f.len(0.026), f.len(0.026));
    p.drawEllipse(QPointF(ex - f.len(0.025), ey + f.len(0.04)), f.len(0.012), f.len(0.012));

    // Lashes: a bold upper line with a flick at the outer corner, a fine lower line.
    const QColor lash = inkOf(look);
    QPainterPath upper;
    // The upper lash starts just past the inner corner (1.02 w) and runs beyond the outer corner
    // to 1.15 w.
    upper.moveTo(ex - side * w * 1.02, ey + f.len(0.0));
    upper.cubicTo(ex - side * w * 0.6, ey - top, ex + side * w * 0.6,
                  ey - top - f.len(0.01) - lift * 0.5, ex + side * w * 1.15,
                  ey - f.len(0.045) - lift);
    if (!look.male)
        upper.lineTo(ex + side * w * 1.3, ey - f.len(0.075) - lift * 1.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(lash, f.len(look.male ? 0.018 : 0.026), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(upper);
    QPainterPath lower;
    // The lower lash covers only from 0.3 w inside the centre to 0.85 w towards the outer corner,
    // and its colour is mixed with the skin colour so it reads lighter than the upper line.
    lower.moveTo(ex - side * w * 0.3, ey + bottom + f.len(0.005));
    lower.quadTo(ex + side * w * 0.4, ey + bottom, ex + side * w * 0.85,
                 ey + f.len(0.04) - lift * 0.8);
    p.setPen(QPen(mix(lash, skinColour(), 0.3), f.len(0.01), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lower);
}

void drawClosedEye(QPainter& p, const Look& look, const Frame& f, double side) {
    const double ex = f.x(side * 0.2);
    const double ey = f.y(0.07);
    QPainterPath arc;
    arc.moveTo(ex - f.len(0.09), ey + f.len(0.02));
    // The control point above the ends bows the arc upwards, the smiling closed eye. The arc is
    // symmetric, so side only moves it.
    arc.quadTo(ex, ey - f.len(0.09), ex + f.len(0.09), ey + f.len(0.02));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkOf(look), f.len(0.028), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
}

// strength scales both alphas: 1.0 gives 0.32 for the patches and 0.5 for the hatch strokes;
// drawJoyfulFace passes 1.3, giving 0.416 and 0.65.
void drawBlush(QPainter& p, const Frame& f, double strength) {
    QColor pink(240, 120, 130);
    pink.setAlphaF(0.32 * strength);
    p.setPen(Qt::NoPen);
    p.setBrush(pink);
    for (double side : {-1.0, 1.0})
        p.drawEllipse(QPointF(f.x(side * 0.27), f.y(0.23)), f.len(0.08), f.len(0.035));
    QColor hatch(220, 90, 100);
    hatch.setAlphaF(0.5 * strength);
    p.setPen(QPen(hatch, f.len(0.008), Qt::SolidLine, Qt::RoundCap));
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            // Three strokes per cheek at -0.035, 0 and +0.035 units around the patch centre, each
            // slanting from upper right to lower left.
            const double x = f.x(side * 0.27 + (i - 1) * 0.035);
            p.drawLine(QPointF(x + f.len(0.012), f.y(0.205)), QPointF(x - f.len(0.012), f.y(0.25)));
        }
}

// m is the mouth in pixels, not units. Each shape is a curve below its ends, a smile; Wide is the
// largest, 0.062 units to each side.
QPainterPath smilingLips(QPointF m, const Frame& f, Lips lips) {
    QPainterPath mouth;
    switch (lips) {
    case Lips::Small:
        mouth.moveTo(m.x() - f.len(0.028), m.y() - f.len(0.004));
        mouth.quadTo(m.x(), m.y() + f.len(0.02), m.x() + f.len(0.028), m.y() - f.len(0.004));
        return mouth;
    case Lips::Wide:
        mouth.moveTo(m.x() - f.len(0.062), m.y() - f.len(0.018));
        mouth.quadTo(m.x(), m.y() + f.len(0.045), m.x() + f.len(0.062), m.y() - f.len(0.018));
        return mouth;
    case Lips::Cat:
        mouth.moveTo(m.x() - f.len(0.05), m.y() - f.len(0.014));
        // Cat draws two small dips that meet at the centre point, so the mouth has a raised
        // middle.
        mouth.quadTo(m.x() - f.len(0.025), m.y() + f.len(0.03), m.x(), m.y());
        mouth.quadTo(m.x() + f.len(0.025), m.y() + f.len(0.03), m.x() + f.len(0.05),
                     m.y() - f.len(0.014));
        return mouth;
    case Lips::Smile:
        // Smile, and any value not listed, falls out of the switch to the medium smile below.
        break;
    }
    mouth.moveTo(m.x() - f.len(0.045), m.y() - f.len(0.008));
    mouth.quadTo(m.x(), m.y() + f.len(0.03), m.x() + f.len(0.045), m.y() - f.len(0.008));
    return mouth;
}

void drawMarks(QPainter& p, const Look& look, const Frame& f) {
    p.setPen(Qt::NoPen);
    switch (look.face.mark) {
    case Mark::Mole:
        p.setBrush(darker(skinColour(), 0.55));
        // The mole is only on the left cheek, just above the blush patch centre.
        p.drawEllipse(f.at(-0.27, 0.21), f.len(0.014), f.len(0.014));
        break;
    case Mark::Freckles: {
        QColor freckle = darker(skinColour(), 0.3);
        freckle.setAlphaF(0.8);
        p.setBrush(freckle);
        // Three freckles per cheek, mirrored by side.
        for (double side : {-1.0, 1.0})
            for (const QPointF dot :
                 {QPointF(0.2, 0.17), QPointF(0.26, 0.19), QPointF(0.32, 0.165)})
                p.drawEllipse(f.at(side * dot.x(), dot.y()), f.len(0.009), f.len(0.009));
        break;
    }
    case Mark::None:
        break;
    }
}

void drawClosedMouth(QPainter& p, const Look& look, const Pose& pose, const Frame& f) {
    const QPointF m = pose.mouth;
    p.setBrush(Qt::NoBrush);
    // The lip line is the hair ink mixed with a red, so it is tied to the hair colour.
    p.setPen(QPen(mix(inkOf(look), QColor(170, 60, 60), 0.5), f.len(0.014), Qt::SolidLine,
                  Qt::RoundCap));
    QPainterPath mouth;
    switch (pose.expression) {
    case Expression::Pout:
        // Pout bends the other way, its control point above the ends.
        mouth.moveTo(m.x() - f.len(0.035), m.y() + f.len(0.01));
        mouth.quadTo(m.x(), m.y() - f.len(0.015), m.x() + f.len(0.035), m.y() + f.len(0.01));
        break;
    case Expression::Surprised:
        p.setBrush(QColor(150, 50, 60));
        p.drawEllipse(m, f.len(0.022), f.len(0.028));
        return;
    case Expression::Calm:
        mouth.moveTo(m.x() - f.len(0.03), m.y());
        // Calm has only a 0.01-unit dip, nearly a straight line.
        mouth.quadTo(m.x(), m.y() + f.len(0.01), m.x() + f.len(0.03), m.y());
        break;
    // Every other expression, Happy included, gets the smile chosen by look.face.lips.
    default:
        mouth = smilingLips(m, f, look.face.lips);
        break;
    }
    p.drawPath(mouth);
}

void drawFace(QPainter& p, const Look& look, const Pose& pose, const Frame& f) {
    // The face fill goes first and covers the neck top painted by drawBody.
    ink(p, facePath(f, look.face.chin), skinColour(), f.len(0.012));
    // The shade that the fringe casts on the forehead; a parted fringe leaves it open.
    if (look.face.fringe != Fringe::Parted) {
        QColor shade = darker(skinColour(), 0.12);
        shade.setAlphaF(0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        // The shade ellipse spans 0.45 units to each side at y -0.2, under where the fringe edge
        // falls; the front hair painted later hides its upper part.
        p.drawEllipse(QPointF(f.x(0), f.y(-0.2)), f.len(0.45), f.len(0.12));
    }

    // The Happy expression is shown only through closed eyes and full blush; its mouth is the
    // ordinary smile.
    const bool closed = pose.expression == Expression::Happy;
    for (double side : {-1.0, 1.0}) {
        if (closed)
            drawClosedEye(p, look, f, side);
        else
            drawOpenEye(p, look, f, side);
    }
    p.setPen(QPen(darker(skinColour(), 0.35), f.len(0.012), Qt::SolidLine, Qt::RoundCap));
    // The nose is one short stroke below the eyes.
    p.drawLine(f.at(0.015, 0.18), f.at(0.0, 0.2));
    // Blush is full when asked for or when the eyes are closed, faint (0.45) on non-male faces
    // otherwise, and absent on male faces otherwise.
    if (pose.blush || closed)
        drawBlush(p, f, 1.0);
    else if (!look.male)
        drawBlush(p, f, 0.45);
    // Marks come after the blush so moles and freckles stay visible over it; the mouth is last.
    drawMarks(p, look, f);
    drawClosedMouth(p, look, pose, f);
}

// A brow from its inner end over its peak to its outer end, and its thickness.
struct BrowLine {
    // All in units: inner and outer are the x of the brow's ends, innerY and outerY their heights,
    // peakY the height of the control point at x 0.2, and width the pen width. Negative y lies
    // above the face centre.
    double inner, innerY, peakY, outer, outerY, width;
};

BrowLine browOf(const Look& look) {
    // As with the eyes, a male look ignores the brow choice and gets one heavy (0.026) flat brow.
    if (look.male)
        return {0.09, -0.09, -0.12, 0.3, -0.09, 0.026};
    switch (look.face.brows) {
    case BrowShape::Arched:
        return {0.1, -0.09, -0.18, 0.3, -0.1, 0.014};
    case BrowShape::Straight:
        return {0.09, -0.1, -0.115, 0.3, -0.1, 0.02};
    case BrowShape::Bold:
        return {0.09, -0.09, -0.13, 0.28, -0.1, 0.034};
    case BrowShape::Angled:
        return {0.1, -0.075, -0.13, 0.31, -0.14, 0.018};
    case BrowShape::Soft:
        break;
    }
    return {0.1, -0.08, -0.13, 0.3, -0.08, 0.018};
}

void drawBrows(QPainter& p, const Look& look, const Pose& pose, const Frame& f) {
    QColor brow = inkOf(look);
    brow.setAlphaF(0.8);
    p.setBrush(Qt::NoBrush);
    const BrowLine line = browOf(look);
    p.setPen(QPen(brow, f.len(line.width), Qt::SolidLine, Qt::RoundCap));
    // Surprised moves the whole brow 0.04 units up.
    const double lift = pose.expression == Expression::Surprised ? -0.04 : 0.0;
    // Pout lowers the inner end and raises the outer end by 0.03 units each, slanting the brow.
    const double tilt = pose.expression == Expression::Pout ? 0.03 : 0.0;
    for (double side : {-1.0, 1.0}) {
        QPainterPath path;
        path.moveTo(f.at(side * line.inner, line.innerY + lift + tilt));
        path.quadTo(f.at(side * 0.2, line.peakY + lift),
                    f.at(side * line.outer, line.outerY + lift - tilt));
        p.drawPath(path);
    }
}

// --- body -------------------------------------------------------------------------------

struct Garment {
    // The colour of the main body piece, the torso, and of the short sleeves over bare arms.
    QColor top;     // jacket, vest, sweater, dress
    QColor sleeves; // arms
    QColor inner;   // blouse or shirt at the neck
    QColor lower;   // skirt or shorts
    // When true, arms are drawn in skin colour and garment.top forms short sleeves over them; only
    // Sport and Dress set it.
    bool skinArms = false;
};

// Maps an outfit to its colours, from look.garment and look.accent except Witch's fixed purples.
// Members left out of the initialiser take their defaults, so skinArms stays false unless given as
// a fifth value.
Garment garmentOf(const Look& look, Outfit outfit) {
    const QColor white(250, 250, 252);
    switch (outfit) {
    case Outfit::Suit:
    case Outfit::Reception:
        return {look.garment, look.garment, white, darker(look.garment, 0.2)};
    case Outfit::Vest:
        return {look.garment, white, white, darker(look.garment, 0.15)};
    case Outfit::Cardigan:
        return {white, look.garment, white, darker(look.garment, 0.35)};
    case Outfit::Sport:
        return {white, white, white, look.accent, true};
    case Outfit::Casual:
        return {look.accent, look.accent, lighter(look.accent, 0.6), darker(look.garment, 0.1)};
    case Outfit::Dress:
        return {lighter(look.accent, 0.15), lighter(look.accent, 0.15), white,
                lighter(look.accent, 0.15), true};
    case Outfit::Witch:
        return {QColor(50, 36, 70), QColor(50, 36, 70), QColor(120, 70, 150), QColor(50, 36, 70)};
    case Outfit::Blouse:
        return {white, white, white, look.garment};
    }
    // Reached only for an outfit value not listed above.
    return {white, white, white, white};
}

// s is the shoulder line in units. The outline runs from the left of the neck out to the shoulder
// at x ±0.64, in to a waist of ±0.46 at s + 1.45, out to the hip hem of ±0.6 at s + 2.0, and is
// symmetric about x = 0.
QPainterPath torsoPath(const Frame& f, double s) {
    QPainterPath path;
    path.moveTo(f.at(-0.16, s - 0.04));
    path.cubicTo(f.at(-0.4, s + 0.0), f.at(-0.6, s + 0.02), f.at(-0.64, s + 0.2));
    path.cubicTo(f.at(-0.62, s + 0.7), f.at(-0.5, s + 1.2), f.at(-0.46, s + 1.45));
    path.cubicTo(f.at(-0.52, s + 1.7), f.at(-0.6, s + 1.9), f.at(-0.6, s + 2.0));
    path.lineTo(f.at(0.6, s + 2.0));
    path.cubicTo(f.at(0.6, s + 1.9), f.at(0.52, s + 1.7), f.at(0.46, s + 1.45));
    path.cubicTo(f.at(0.5, s + 1.2), f.at(0.62, s + 0.7), f.at(0.64, s + 0.2));
    path.cubicTo(f.at(0.6, s + 0.02), f.at(0.4, s + 0.0), f.at(0.16, s - 0.04));
    path.closeSubpath();
    return path;
}

// A hanging sleeve: outer edge from the shoulder to the cuff at s + 2.05, inner edge back up to s
// + 0.3. side mirrors it like the eyes.
QPainterPath armPath(const Frame& f, double s, double side) {
    QPainterPath path;
    path.moveTo(f.at(side * 0.5, s + 0.05));
    path.cubicTo(f.at(side * 0.78, s + 0.05), f.at(side * 0.84, s + 0.5),
                 f.at(side * 0.82, s + 1.3));
    path.lineTo(f.at(side * 0.74, s + 2.05));
    path.lineTo(f.at(side * 0.56, s + 2.05));
    path.lineTo(f.at(side * 0.6, s + 1.3));
    path.cubicTo(f.at(side * 0.6, s + 0.8), f.at(side * 0.56, s + 0.5), f.at(side * 0.5, s + 0.3));
    path.closeSubpath();
    return path;
}

// The bone of a raised arm: from inside the shoulder out to the elbow, then up to the wrist.
QPainterPath raisedArmLine(const Frame& f, double s, double side) {
    QPainterPath line;
    // With kShoulder 0.72 the elbow lands at y 0.42 and the wrist at y -0.18, beside the face just
    // above the eyes.
    line.moveTo(f.at(side * 0.5, s + 0.22));
    line.cubicTo(f.at(side * 0.72, s + 0.12), f.at(side * 0.92, s - 0.05),
                 f.at(side * 0.98, s - 0.3));
    line.cubicTo(f.at(side * 1.02, s - 0.5), f.at(side * 0.98, s - 0.72),
                 f.at(side * 0.93, s - 0.9));
    return line;
}

// The line given body: a limb or a sleeve of the given width.
QPainterPath limb(const QPainterPath& line, double width, Qt::PenCapStyle ends) {
    // The stroker gives the outline of the line as a fillable shape; simplified merges overlapping
    // parts so the result can be filled and united with other shapes without seams.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(ends);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// A hand hanging at her side: the palm with the thumb against it, towards the body.
void drawHand(QPainter& p, const Frame& f, QPointF centre, double side) {
    QPainterPath hand;
    hand.addEllipse(centre, f.len(0.1), f.len(0.12));
    QPainterPath thumb;
    // The thumb is offset by -side, towards the body's centre line, and overlaps the palm; united
    // merges both into one outline so ink draws no line between them.
    thumb.addEllipse(centre + QPointF(-side * f.len(0.085), -f.len(0.02)), f.len(0.04),
                     f.len(0.065));
    ink(p, hand.united(thumb), skinColour(), f.len(0.01));
}

// A raised hand, open and waving: four fingers fanning out of the palm beyond the wrist, the
// thumb turned towards the face.
void drawOpenHand(QPainter& p, const Frame& f, QPointF wrist, QPointF up, double side) {
    // across is up turned by 90 degrees; for the right arm's wrist up points mostly up and a
    // little left, and across then points mostly right.
    const QPointF across(-up.y(), up.x());
    // The palm centre sits 0.11 units beyond the wrist along up.
    const QPointF palm = wrist + up * f.len(0.11);
    QPainterPath hand;
    hand.addEllipse(palm, f.len(0.125), f.len(0.12));
    const double spread[] = {-0.55, -0.18, 0.18, 0.5};
    const double length[] = {0.15, 0.19, 0.18, 0.14};
    for (int i = 0; i < 4; ++i) {
        // Each finger's base is spread across the palm by spread * 0.112 units and 0.07 units past
        // its centre.
        const QPointF base = palm + across * (f.len(0.08) * spread[i] * 1.4) + up * f.len(0.07);
        // The direction tilts outwards in proportion to spread and is not normalised, so outer
        // fingers are slightly longer than their length entry.
        const QPointF direction = up + across * (0.35 * spread[i]);
        QPainterPath bone;
        bone.moveTo(base);
        bone.lineTo(base + direction * f.len(length[i]));
        hand = hand.united(limb(bone, f.len(0.068), Qt::RoundCap));
    }
    QPainterPath thumb;
    // The thumb starts on the -side edge of the palm and points further that way and a little up.
    const QPointF thumbBase = palm - across * (side * f.len(0.08));
    thumb.moveTo(thumbBase);
    thumb.lineTo(thumbBase - across * (side * f.len(0.11)) + up * f.len(0.05));
    hand = hand.united(limb(thumb, f.len(0.07), Qt::RoundCap));
    ink(p, hand, skinColour(), f.len(0.01));
    // The lines between the fingers.
    p.setPen(QPen(darker(skinColour(), 0.3), f.len(0.008), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // Each crease sits halfway between two neighbouring fingers, three in all.
        const double between = (spread[i] + spread[i + 1]) / 2;
        const QPointF base = palm + across * (f.len(0.08) * between * 1.4) + up * f.len(0.07);
        p.drawLine(base, base + (up + across * (0.35 * between)) * f.len(0.08));
    }
}

// from is the y, in units, where the legs start. Each leg tapers from a 0.24-unit top to a
// 0.16-unit ankle 1.6 units down, and side mirrors it.
void drawLegs(QPainter& p, const Frame& f, double from, const QColor& shoes) {
    for (double side : {-1.0, 1.0}) {
        QPainterPath leg;
        leg.moveTo(f.at(side * 0.32, from));
        leg.lineTo(f.at(side * 0.08, from));
        leg.cubicTo(f.at(side * 0.1, from + 0.8), f.at(side * 0.14, from + 1.2),
                    f.at(side * 0.14, from + 1.6));
        leg.lineTo(f.at(side * 0.3, from + 1.6));
        leg.cubicTo(f.at(side * 0.33, from + 1.2), f.at(side * 0.38, from + 0.6),
                    f.at(side * 0.32, from));
        ink(p, leg, skinColour(), f.len(0.012));
        QPainterPath shoe;
        shoe.addRoundedRect(
            QRectF(f.at(side > 0 ? 0.1 : -0.36, from + 1.56), QSizeF(f.len(0.26), f.len(0.14))),
            f.len(0.06), f.len(0.06));
        ink(p, shoe, shoes, f.len(0.012));
    }
}

void drawSkirt(QPainter& p, const Frame& f, double s, const QColor& colour, bool shorts,
               const QColor& shoes) {
    // The legs start under the hem, however short the skirt or the shorts.
    drawLegs(p, f, s + (shorts ? 2.3 : 2.6), darker(shoes, 0.4));
    QPainterPath skirt;
    // The waist at s + 1.95 sits just above the torso's bottom at s + 2.0, so the torso painted
    // later overlaps it.
    skirt.moveTo(f.at(-0.6, s + 1.95));
    skirt.lineTo(f.at(0.6, s + 1.95));
    skirt.lineTo(f.at(shorts ? 0.62 : 0.72, s + (shorts ? 2.4 : 2.7)));
    skirt.lineTo(f.at(shorts ? -0.62 : -0.72, s + (shorts ? 2.4 : 2.7)));
    skirt.closeSubpath();
    ink(p, skirt, colour, f.len(0.012));
}

void drawTrousers(QPainter& p, const Frame& f, double from, const QColor& colour) {
    for (double side : {-1.0, 1.0}) {
        QPainterPath leg;
        leg.moveTo(f.at(side * 0.02, from));
        leg.lineTo(f.at(side * 0.6, from));
        // Each trouser leg runs 2.3 units down from from and narrows from 0.58 units wide to 0.42.
        leg.lineTo(f.at(side * 0.5, from + 2.3));
        leg.lineTo(f.at(side * 0.08, from + 2.3));
        leg.closeSubpath();
        ink(p, leg, colour, f.len(0.012));
        QPainterPath shoe;
        shoe.addRoundedRect(
            QRectF(f.at(side > 0 ? 0.06 : -0.56, from + 2.25), QSizeF(f.len(0.5), f.len(0.16))),
            f.len(0.07), f.len(0.07));
        // Trouser shoes use a fixed dark colour, not the outfit colours.
        ink(p, shoe, QColor(50, 40, 40), f.len(0.012));
    }
}

void drawTie(QPainter& p, const Frame& f, double s, const QColor& colour) {
    QPainterPath tie;
    // The tie hangs from the collar, widens to 0.16 units and ends in a point at s + 0.74.
    tie.moveTo(f.at(-0.05, s + 0.02));
    tie.lineTo(f.at(0.05, s + 0.02));
    tie.lineTo(f.at(0.08, s + 0.62));
    tie.lineTo(f.at(0, s + 0.74));
    tie.lineTo(f.at(-0.08, s + 0.62));
    tie.closeSubpath();
    ink(p, tie, colour, f.len(0.01));
}

// The rib of a round neckline, as on a T-shirt or a sweater.
void drawRoundNeck(QPainter& p, const Frame& f, double s, double halfWidth, const QColor& colour,
                   double thickness) {
    QPainterPath neck;
    neck.moveTo(f.at(-halfWidth, s - 0.03));
    // The curve's middle reaches s + 0.085, halfway between the ends at s - 0.03 and the control
    // at s + 0.2.
    neck.quadTo(f.at(0, s + 0.2), f.at(halfWidth, s - 0.03));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, f.len(thickness), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
}

// The opening at the neck of a jacket or robe, showing what is worn under it.
void drawNeckVee(QPainter& p, const Frame& f, double s, double depth, const QColor& colour) {
    QPainterPath vee;
    vee.moveTo(f.at(-0.2, s - 0.02));
    vee.lineTo(f.at(0.2, s - 0.02));
    // The opening spans 0.4 units at the neckline and narrows to a point depth units below it.
    vee.lineTo(f.at(0, s + depth));
    vee.closeSubpath();
    ink(p, vee, colour, f.len(0.01));
}

void drawGarmentDetails(QPainter& p, const Look& look, const Pose& pose, const Frame& f, double s) {
    const QColor line = darker(look.garment, 0.55);
    switch (pose.outfit) {
    case Outfit::Suit:
    case Outfit::Reception:
    case Outfit::Vest:
    case Outfit::Cardigan: {
        // The blouse in the V of the jacket, the lapels, and the buttons.
        drawNeckVee(p, f, s, 0.75, QColor(250, 250, 252));
        if (pose.outfit == Outfit::Cardigan) {
            p.setPen(QPen(darker(look.garment, 0.3), f.len(0.012)));
            p.setBrush(look.garment);
            QPainterPath left;
            left.moveTo(f.at(-0.56, s + 0.1));
            left.lineTo(f.at(-0.2, s - 0.02));
            left.lineTo(f.at(-0.08, s + 2.0));
            left.lineTo(f.at(-0.6, s + 2.0));
            left.closeSubpath();
            p.drawPath(left);
            // The transform maps x to 2 * cx - x, mirroring the left panel about the face's centre
            // line; a point at cx - 0.56h lands on cx + 0.56h.
            p.drawPath(QTransform().translate(2 * f.cx, 0).scale(-1, 1).map(left));
        } else {
            p.setPen(QPen(line, f.len(0.012), Qt::SolidLine, Qt::RoundCap));
            // The first two lines follow the vee's sides; the next two run outwards from its top
            // corners, forming the lapels.
            p.drawLine(f.at(-0.2, s - 0.02), f.at(-0.05, s + 0.75));
            p.drawLine(f.at(0.2, s - 0.02), f.at(0.05, s + 0.75));
            p.drawLine(f.at(-0.2, s - 0.02), f.at(-0.3, s + 0.35));
            p.drawLine(f.at(0.2, s - 0.02), f.at(0.3, s + 0.35));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(darker(look.garment, 0.4));
        // Two buttons, at s + 1.0 and s + 1.3, slightly right of centre.
        for (double y : {1.0, 1.3})
            p.drawEllipse(f.at(0.05, s + y), f.len(0.025), f.len(0.025));
        // What sits at the neck is chosen in order: a scarf for Reception whatever the look, a tie
        // for male looks, else a bow.
        if (pose.outfit == Outfit::Reception) {
            // The reception scarf, knotted at the side of the neck.
            QPainterPath scarf;
            scarf.moveTo(f.at(-0.2, s - 0.05));
            scarf.quadTo(f.at(0, s + 0.12), f.at(0.2, s - 0.05));
            scarf.lineTo(f.at(0.3, s + 0.3));
            scarf.lineTo(f.at(0.12, s + 0.12));
            scarf.closeSubpath();
            ink(p, scarf, look.accent, f.len(0.012));
        } else if (look.male) {
            drawTie(p, f, s, look.accent);
        } else {
            QPainterPath bow;
            // The bow is three closed subpaths that all start at its knot: a left wing, a right
            // wing and a hanging tail.
            bow.moveTo(f.at(0, s + 0.06));
            bow.lineTo(f.at(-0.13, s - 0.02));
            bow.lineTo(f.at(-0.13, s + 0.14));
            bow.closeSubpath();
            bow.moveTo(f.at(0, s + 0.06));
            bow.lineTo(f.at(0.13, s - 0.02));
            bow.lineTo(f.at(0.13, s + 0.14));
            bow.closeSubpath();
            bow.moveTo(f.at(0, s + 0.06));
            bow.lineTo(f.at(-0.06, s + 0.3));
            bow.lineTo(f.at(0.06, s + 0.3));
            bow.closeSubpath();
            ink(p, bow, look.accent, f.len(0.01));
        }
        break;
    }
    case Outfit::Sport: {
        drawRoundNeck(p, f, s, 0.18, look.accent, 0.05);
        // A number on the shirt front, in the accent colour, inside a box 0.6 by 0.5 units.
        caption(p, QRectF(f.at(-0.3, s + 0.45), QSizeF(f.len(0.6), f.len(0.5))),
                QStringLiteral("8"), f.len(0.42), look.accent);
        break;
    }
    case Outfit::Casual: {
        drawRoundNeck(p, f, s, 0.2, lighter(look.accent, 0.5), 0.04);
        break;
    }
    case Outfit::Dress: {
        QPainterPath collar;
        collar.moveTo(f.at(-0.24, s - 0.04));
        collar.quadTo(f.at(-0.2, s + 0.25), f.at(0, s + 0.2));
        collar.quadTo(f.at(0.2, s + 0.25), f.at(0.24, s - 0.04));
        // The third quad runs back to the start along a shallower curve, closing the collar into a
        // crescent below the neckline.
        collar.quadTo(f.at(0, s + 0.08), f.at(-0.24, s - 0.04));
        ink(p, collar, QColor(252, 252, 250), f.len(0.01));
        p.setPen(Qt::NoPen);
        QColor sparkle = Qt::white;
        sparkle.setAlphaF(0.7);
        p.setBrush(sparkle);
        p.drawPath(star(f.x(0.0), f.y(s + 0.3), f.len(0.05), f.len(0.015), 4));
        break;
    }
    case Outfit::Witch: {
        drawNeckVee(p, f, s, 0.3, QColor(150, 90, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 90));
        p.drawPath(star(f.x(0), f.y(s + 0.55), f.len(0.1), f.len(0.04), 5));
        break;
    }
    // A blouse gets a tie only on male looks; otherwise it has no details.
    case Outfit::Blouse:
        if (look.male)
            drawTie(p, f, s, look.accent);
        break;
    }
}

// With both arms raised every side is true; otherwise armRaised raises only the right arm, side 1.
bool raised(const Pose& pose, double side) {
    return pose.bothArmsRaised || (side > 0 && pose.armRaised);
}

void drawBody(QPainter& p, const Look& look, const Pose& pose, const Frame& f) {
    const double s = kShoulder;
    const Garment garment = garmentOf(look, pose.outfit);
    const double lineWidth = f.len(0.012);

    // Legs and skirt (or trousers) first, so that the torso overlaps their top.
    if (look.male)
        drawTrousers(p, f, s + 1.95, garment.lower);
    else
        drawSkirt(p, f, s, garment.lower, pose.outfit == Outfit::Sport, look.garment);

    // Neck.
    inkRect(p, QRectF(f.at(-0.12, 0.3), f.at(0.12, s + 0.1)), skinColour(), lineWidth);
    QColor neckShade = darker(skinColour(), 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(neckShade);
    // A shadow under the chin; the face painted later covers its upper part.
    p.drawEllipse(f.at(0, 0.42), f.len(0.12), f.len(0.07));

    const QColor armColour = garment.skinArms ? skinColour() : garment.sleeves;
    // Hanging arms are skipped on raised sides; those are drawn in drawRaisedArms, after the hair.
    for (double side : {-1.0, 1.0}) {
        if (raised(pose, side))
            continue;
        // The hand first, so that the sleeve or the wrist overlaps it.
        drawHand(p, f, f.at(side * 0.66, s + 2.1), side);
        ink(p, armPath(f, s, side), armColour, lineWidth);
    }
    // Short sleeves over bare arms: from the shoulder to 0.55 units below it, in the torso colour.
    if (garment.skinArms && pose.outfit != Outfit::Witch) {
        // Short sleeves over the bare arms.
        for (double side : {-1.0, 1.0}) {
            if (raised(pose, side))
                continue;
            QPainterPath sleeve;
            sleeve.moveTo(f.at(side * 0.5, s + 0.05));
            sleeve.cubicTo(f.at(side * 0.78, s + 0.05), f.at(side * 0.84, s + 0.3),
                           f.at(side * 0.84, s + 0.55));
            sleeve.lineTo(f.at(side * 0.58, s + 0.55));
            sleeve.closeSubpath();
            ink(p, sleeve, garment.top, lineWidth);
        }
    }
    // The torso is painted after the arms, so it covers their inner edges at the shoulder.
    ink(p, torsoPath(f, s), garment.top, lineWidth);
    drawGarmentDetails(p, look, pose, f, s);
}

// Raised arms are drawn after the hair, so that they rise in front of it beside the face. Their
// root is painted over with the clothes of the torso, so the sleeve grows out of the shoulder
// without a seam.
void drawRaisedArms(QPainter& p, const Look& look, const Pose& pose, const Frame& f) {
    const double s = kShoulder;
    const Garment garment = garmentOf(look, pose.outfit);
    const double lineWidth = f.len(0.012);
    for (double side : {-1.0, 1.0}) {
        if (!raised(pose, side))
            continue;
        const QPainterPath line = raisedArmLine(f, s, side);
        // pointAtPercent measures along the path's length, so the wrist is the line's end and up
        // is the direction of its last 4%, divided by its length to make a unit vector.
        const QPointF wrist = line.pointAtPercent(1);
        QPointF up = wrist - line.pointAtPercent(0.96);
        up /= std::hypot(up.x(), up.y());
        // The hand first, so that the cuff or the wrist overlaps it.
        drawOpenHand(p, f, wrist, up, side);
        // Flat caps keep the sleeve end square at the wrist and at the shoulder root.
        QPainterPath arm = limb(line, f.len(0.24), Qt::FlatCap);
        ink(p, arm, garment.skinArms ? skinColour() : garment.sleeves, lineWidth);
        if (!garment.skinArms) {
            // The cuff: the sleeve ends in a band, the blouse just showing under it.
            QPainterPath cuffLine;
            // The cuff is a straight band over the last tenth of the arm, 0.02 units wider than
            // the sleeve so it stands out.
            cuffLine.moveTo(line.pointAtPercent(0.9));
            cuffLine.lineTo(wrist);
            ink(p, limb(cuffLine, f.len(0.26), Qt::FlatCap), darker(garment.sleeves, 0.15),
                lineWidth);
        }
        if (garment.skinArms) {
            // The short sleeve, its hem square across the upper arm.
            QPainterPath upper;
            upper.moveTo(line.pointAtPercent(0));
            upper.lineTo(line.pointAtPercent(0.3));
            const QPainterPath sleeve = limb(upper, f.len(0.3), Qt::FlatCap);
            ink(p, sleeve, garment.top, lineWidth);
            // The short sleeve joins arm, so its root is covered by the torso patch below too.
            arm = arm.united(sleeve);
        }
        p.setPen(QPen(garment.top, lineWidth));
        p.setBrush(garment.top);
        // Filling the overlap of torso and arm in the torso colour, with a pen of the same colour,
        // hides the part of the arm over the body, so the arm seems to grow from the shoulder.
        p.drawPath(torsoPath(f, s).intersected(arm));
    }
}

// --- accessories ------------------------------------------------------------------------

void drawBow(QPainter& p, QPointF centre, double size, const QColor& colour) {
    // Two loops, each a cubic leaving the centre and coming back to it, one to each side; the pen
    // width is 8% of size.
    QPainterPath bow;
    bow.moveTo(centre);
    bow.cubicTo(centre + QPointF(-size, -size * 0.9), centre + QPointF(-size * 1.2, size * 0.6),
                centre);
    bow.cubicTo(centre + QPointF(size, -size * 0.9), centre + QPointF(size * 1.2, size * 0.6),
                centre);
    ink(p, bow, colour, size * 0.08);
    QPainterPath knot;
    knot.addEllipse(centre, size * 0.22, size * 0.22);
    // The knot is painted over where the loops meet.
    ink(p, knot, darker(colour, 0.15), size * 0.08);
}

void drawFlower(QPainter& p, QPointF centre, double size, const QColor& colour) {
    // Each petal is built at the origin, then the painter is moved to the centre and turned by i *
    // 72 degrees, so five petals fill the circle. save and restore undo the transform per petal so
    // the turns do not add up.
    for (int i = 0; i < 5; ++i) {
        QPainterPath petal;
        petal.addEllipse(QPointF(0, -size * 0.55), size * 0.35, size * 0.5);
        p.save();
        p.translate(centre);
        p.rotate(i * 72);
        ink(p, petal, colour, size * 0.06);
        p.restore();
    }
    QPainterPath heart;
    heart.addEllipse(centre, size * 0.25, size * 0.25);
    ink(p, heart, QColor(250, 215, 90), size * 0.06);
}

void drawAccessoryBehind(QPainter& p, const Look& look, const Frame& f) {
    // The ribbon is painted before the back hair, so the hair covers part of it.
    if (look.accessory == Accessory::Ribbon)
        drawBow(p, f.at(0.4, -0.58), f.len(0.22), look.accent);
}

void drawAccessoryFront(QPainter& p, const Look& look, const Frame& f, double shoulder) {
    switch (look.accessory) {
    case Accessory::Glasses:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.accent, f.len(0.016)));
        for (double side : {-1.0, 1.0})
            p.drawRoundedRect(
                QRectF(f.at(side * 0.2 - 0.13, -0.04), QSizeF(f.len(0.26), f.len(0.2))),
                f.len(0.06), f.len(0.06));
        p.drawLine(f.at(-0.07, 0.02), f.at(0.07, 0.02));
        break;
    case Accessory::Flower:
        // The flower sits at the upper right of the head, over the front hair.
        drawFlower(p, f.at(0.38, -0.3), f.len(0.12), look.accent);
        break;
    case Accessory::Scrunchies:
        drawBow(p, f.at(-0.52, -0.4), f.len(0.16), look.accent);
        drawBow(p, f.at(0.52, -0.4), f.len(0.16), look.accent);
        break;
    case Accessory::Headband: {
        QPainterPath band;
        band.moveTo(f.at(-0.55, -0.25));
        band.cubicTo(f.at(-0.5, -0.72), f.at(0.5, -0.72), f.at(0.55, -0.25));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.accent, f.len(0.06), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(band);
        break;
    }
    case Accessory::Lanyard: {
        drawBow(p, f.at(-0.47, 0.08), f.len(0.12), look.accent);
        p.setPen(QPen(look.accent, f.len(0.025)));
        // Two cords from the neck down to the card, closing from 0.24 units apart to 0.04.
        p.drawLine(f.at(-0.12, shoulder), f.at(-0.02, shoulder + 0.8));
        p.drawLine(f.at(0.12, shoulder), f.at(0.02, shoulder + 0.8));
        QPainterPath card;
        card.addRoundedRect(QRectF(f.at(-0.12, shoulder + 0.8), QSizeF(f.len(0.24), f.len(0.3))),
                            f.len(0.03), f.len(0.03));
        ink(p, card, QColor(245, 245, 255), f.len(0.01));
        p.setPen(Qt::NoPen);
        p.setBrush(lighter(look.accent, 0.3));
        p.drawRect(QRectF(f.at(-0.09, shoulder + 0.85), QSizeF(f.len(0.18), f.len(0.08))));
        break;
    }
    case Accessory::Pearls:
        p.setPen(QPen(QColor(200, 190, 180), f.len(0.008)));
        p.setBrush(QColor(252, 250, 245));
        for (double side : {-1.0, 1.0})
            p.drawEllipse(f.at(side * 0.46, 0.2), f.len(0.035), f.len(0.035));
        // Seven beads with i from -3 to 3, 0.06 units apart; the y term grows with i², so the
        // outer beads sit 0.036 units lower than the middle one.
        for (int i = -3; i <= 3; ++i)
            p.drawEllipse(f.at(i * 0.06, shoulder + 0.02 + 0.004 * i * i), f.len(0.025),
                          f.len(0.025));
        break;
    case Accessory::Clip:
        p.setPen(QPen(QColor(200, 140, 20), f.len(0.012)));
        p.setBrush(QColor(255, 214, 60));
        p.drawPath(star(f.x(-0.34), f.y(-0.3), f.len(0.11), f.len(0.05), 5));
        break;
    case Accessory::Ribbon:
    // A ribbon is drawn in drawAccessoryBehind, so nothing is added here for it.
    case Accessory::None:
        break;
    }
}

// A small sprouting loop of hair on the crown, in the plain hair colour; callers draw it only with
// the Clip accessory.
void drawAhoge(QPainter& p, const Look& look, const Frame& f) {
    QPainterPath sprout;
    sprout.moveTo(f.at(-0.02, -0.66));
    sprout.cubicTo(f.at(0.05, -0.9), f.at(0.25, -0.95), f.at(0.2, -0.8));
    sprout.cubicTo(f.at(0.15, -0.85), f.at(0.06, -0.8), f.at(0.05, -0.66));
    ink(p, sprout, look.hair, f.len(0.01));
}

// Painted last of all in drawFigure, so the brim and cone cover the top of the hair and any
// accessory there.
void drawWitchHat(QPainter& p, const Frame& f) {
    QPainterPath brim;
    brim.addEllipse(f.at(0, -0.5), f.len(0.85), f.len(0.16));
    ink(p, brim, QColor(50, 36, 70), f.len(0.015));
    QPainterPath cone;
    cone.moveTo(f.at(-0.45, -0.52));
    cone.cubicTo(f.at(-0.3, -1.1), f.at(0.1, -1.4), f.at(0.55, -1.45));
    cone.cubicTo(f.at(0.3, -1.2), f.at(0.4, -0.9), f.at(0.45, -0.52));
    cone.closeSubpath();
    ink(p, cone, QColor(60, 42, 84), f.len(0.015));
    // A band across the cone's base, with a star over it.
    inkRect(p, QRectF(f.at(-0.45, -0.66), f.at(0.45, -0.54)), QColor(150, 90, 190), f.len(0.01));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 90));
    p.drawPath(star(f.x(0.12), f.y(-0.6), f.len(0.08), f.len(0.035), 5));
}

} // namespace

// One fixed skin colour for every figure, also used by the overlays to paint over the face.
QColor skinColour() {
    return {253, 230, 214};
}

void drawFigure(QPainter& painter, const Look& look, const Pose& pose) {
    // save and restore keep the pen, brush and other state set while drawing from reaching the
    // caller.
    painter.save();
    const Frame f = frameOf(pose);
    // The order below is the back-to-front layering; moving a call changes what covers what.
    drawAccessoryBehind(painter, look, f);
    drawBackHair(painter, look, f);
    drawBody(painter, look, pose, f);
    drawFace(painter, look, pose, f);
    drawFrontHair(painter, look, f);
    drawRaisedArms(painter, look, pose, f);
    drawBrows(painter, look, pose, f);
    if (look.accessory == Accessory::Clip)
        drawAhoge(painter, look, f);
    drawAccessoryFront(painter, look, f, kShoulder);
    if (pose.outfit == Outfit::Witch)
        drawWitchHat(painter, f);
    painter.restore();
}

// An overlay for a figure drawn with the same pose: it paints skin over the closed mouth and then
// an open mouth. The 0.095 by 0.045 skin patch is wider than the widest closed mouth (0.062 units
// to a side).
void drawOpenMouth(QPainter& painter, const Pose& pose) {
    painter.save();
    const Frame f = frameOf(pose);
    const QPointF m = pose.mouth;
    // Skin over the closed mouth, then the open one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinColour());
    painter.drawEllipse(m, f.len(0.095), f.len(0.045));
    QPainterPath mouth;
    mouth.moveTo(m.x() - f.len(0.05), m.y() - f.len(0.018));
    mouth.quadTo(m.x(), m.y() - f.len(0.03), m.x() + f.len(0.05), m.y() - f.len(0.018));
    mouth.cubicTo(m.x() + f.len(0.04), m.y() + f.len(0.05), m.x() - f.len(0.04),
                  m.y() + f.len(0.05), m.x() - f.len(0.05), m.y() - f.len(0.018));
    ink(painter, mouth, QBrush(QColor(150, 45, 60)), QColor(110, 40, 50), f.len(0.012));
    // The inner save keeps the clip to the tongue only; the outer restore then returns the painter
    // to the caller's state.
    painter.save();
    painter.setClipPath(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 130, 140));
    painter.drawEllipse(QPointF(m.x(), m.y() + f.len(0.035)), f.len(0.035), f.len(0.022));
    painter.restore();
    painter.restore();
}

void drawJoyfulFace(QPainter& painter, const Look& look, const Pose& pose) {
    painter.save();
    const Frame f = frameOf(pose);
    // The skin patches, centred at x ±0.215 and 0.165 units wide to each side, cover the open eyes
    // and lashes, part of the brows and the fringe edge, and reach down to y 0.21.
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinColour());
    for (double side : {-1.0, 1.0})
        painter.drawEllipse(f.at(side * 0.215, 0.06), f.len(0.165), f.len(0.15));
    for (double side : {-1.0, 1.0})
        drawClosedEye(painter, look, f, side);
    // Blush at 1.3 is stronger than on the face; marks are painted again because the patches may
    // have covered them.
    drawBlush(painter, f, 1.3);
    drawMarks(painter, look, f);
    // The fringe, the brows and what sits on them go back over the patches, exactly as on
    // the body.
    drawFrontHair(painter, look, f);
    drawBrows(painter, look, pose, f);
    if (look.accessory == Accessory::Clip)
        drawAhoge(painter, look, f);
    // Only accessories that can lie over the patched area are drawn again; the others stay as
    // drawFigure left them.
    if (look.accessory == Accessory::Glasses || look.accessory == Accessory::Clip ||
        look.accessory == Accessory::Flower)
        drawAccessoryFront(painter, look, f, kShoulder);
    painter.restore();
}

} // namespace art
