/*
 * Low-level drawing helpers for the art pictures: a process-wide drawing scale that sizes new
 * canvases, colour blending, filled and outlined paths, centred text in the gothic face, and star
 * outlines. The scale lives in one shared variable that canvas() reads at creation, so
 * setDrawingScale() must be called before the canvases it should affect are made. ink() and
 * inkRect() derive the outline colour from the fill unless one is given. caption() and
 * outlinedCaption() both build their font through gothicFont().
 */
#include "Paint.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtMath>

namespace art {

namespace {
// Starts at 1 and is read only when canvas() builds an image, so canvases made before a change
// keep their old pixel count.
int scaleInUse = 1;
} // namespace

void setDrawingScale(int scale) {
    scaleInUse = scale;
}

int drawingScale() {
    return scaleInUse;
}

QImage canvas(int width, int height) {
    // At scale 2, canvas(40, 30) holds 80×60 pixels. The device pixel ratio keeps painter
    // coordinates at 40×30, so drawings need not know the scale.
    QImage image(width * scaleInUse, height * scaleInUse, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scaleInUse);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// Blends each channel, alpha included, linearly: 0 gives a, 1 gives b. A red channel of 1.0 mixed
// with 0.0 at 0.25 gives 0.75.
QColor mix(const QColor& a, const QColor& b, double amountOfB) {
    const double k = amountOfB;
    return QColor::fromRgbF(
        a.redF() * (1 - k) + b.redF() * k, a.greenF() * (1 - k) + b.greenF() * k,
        a.blueF() * (1 - k) + b.blueF() * k, a.alphaF() * (1 - k) + b.alphaF() * k);
}

// Shades toward a fixed dark colour rather than pure black.
QColor darker(const QColor& colour, double amount) {
    return mix(colour, QColor(40, 20, 30), amount);
}

QColor lighter(const QColor& colour, double amount) {
    return mix(colour, Qt::white, amount);
}

// The outline is the fill pushed 55% toward the darker() colour.
void ink(QPainter& painter, const QPainterPath& path, const QColor& fill, double lineWidth) {
    ink(painter, path, QBrush(fill), darker(fill, 0.55), lineWidth);
}

void ink(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& line,
         double lineWidth) {
    painter.setBrush(fill);
    // A width of zero or less fills without any outline.
    if (lineWidth > 0)
        painter.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(path);
}

void inkRect(QPainter& painter, const QRectF& rect, const QColor& fill, double lineWidth) {
    QPainterPath path;
    path.addRect(rect);
    ink(painter, path, fill, lineWidth);
}

void inkRect(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& line,
             double lineWidth) {
    QPainterPath path;
    path.addRect(rect);
    ink(painter, path, fill, line, lineWidth);
}

QLinearGradient vertical(double top, double bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

bool hasGothicFace() {
    return QFontDatabase::hasFamily(kGothicFace);
}

static QFont gothicFont(double pixelSize, bool bold) {
    QFont font(kGothicFace);
    // Rounds to whole pixels with a floor of 1, so a size of 0.4 still yields a 1-pixel font.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void caption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
             const QColor& colour, bool bold) {
    painter.setFont(gothicFont(pixelSize, bold));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void outlinedCaption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
                     const QColor& fill, const QColor& outline, double outlineWidth) {
    const QFont font = gothicFont(pixelSize, true);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineHeight = metrics.height();
    // Centres the block vertically. For 2 lines of height 20, ascent 16 and centre 50, the
    // baselines fall at 46 and 66.
    double y = box.center().y() - lineHeight * lines.size() / 2 + metrics.ascent();
    for (const QString& line : lines) {
        const double x = box.center().x() - metrics.horizontalAdvance(line) / 2;
        path.addText(x, y, font, line);
        y += lineHeight;
    }
    // The outline is stroked first and the fill painted over it, so the inner half of the stroke
    // is covered and the glyphs keep their shape.
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

QPainterPath star(double x, double y, double outerRadius, double innerRadius, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outerRadius : innerRadius;
        // Corners alternate outer and inner radius every π/points, starting straight up. Five
        // points give ten corners 36° apart.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const QPointF corner(x + radius * std::cos(angle), y + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

} // namespace art
