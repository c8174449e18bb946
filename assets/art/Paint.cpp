#include "Paint.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtMath>

namespace art {

namespace {
int drawingScale = 1;
} // namespace

void SetDrawingScale(int scale) {
    drawingScale = scale;
}

int DrawingScale() {
    return drawingScale;
}

QImage Canvas(int width, int height) {
    QImage image(width * drawingScale, height * drawingScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(drawingScale);
    image.fill(Qt::transparent);
    return image;
}

void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QColor Mix(const QColor& a, const QColor& b, double amountOfB) {
    const double k = amountOfB;
    return QColor::fromRgbF(
        a.redF() * (1 - k) + b.redF() * k, a.greenF() * (1 - k) + b.greenF() * k,
        a.blueF() * (1 - k) + b.blueF() * k, a.alphaF() * (1 - k) + b.alphaF() * k);
}

QColor Darker(const QColor& colour, double amount) {
    return Mix(colour, QColor(40, 20, 30), amount);
}

QColor Lighter(const QColor& colour, double amount) {
    return Mix(colour, Qt::white, amount);
}

void Ink(QPainter& painter, const QPainterPath& path, const QColor& fill, double lineWidth) {
    Ink(painter, path, QBrush(fill), Darker(fill, 0.55), lineWidth);
}

void Ink(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& line,
         double lineWidth) {
    painter.setBrush(fill);
    if (lineWidth > 0)
        painter.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(path);
}

void InkRect(QPainter& painter, const QRectF& rect, const QColor& fill, double lineWidth) {
    QPainterPath path;
    path.addRect(rect);
    Ink(painter, path, fill, lineWidth);
}

void InkRect(QPainter& painter, const QRectF& rect, const QBrush& fill, const QColor& line,
             double lineWidth) {
    QPainterPath path;
    path.addRect(rect);
    Ink(painter, path, fill, line, lineWidth);
}

QLinearGradient Vertical(double top, double bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

bool HasGothicFace() {
    return QFontDatabase::hasFamily(kGothicFace);
}

static QFont GothicFont(double pixelSize, bool bold) {
    QFont font(kGothicFace);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void Caption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
             const QColor& colour, bool bold) {
    painter.setFont(GothicFont(pixelSize, bold));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void OutlinedCaption(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
                     const QColor& fill, const QColor& outline, double outlineWidth) {
    const QFont font = GothicFont(pixelSize, true);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineHeight = metrics.height();
    double y = box.center().y() - lineHeight * lines.size() / 2 + metrics.ascent();
    for (const QString& line : lines) {
        const double x = box.center().x() - metrics.horizontalAdvance(line) / 2;
        path.addText(x, y, font, line);
        y += lineHeight;
    }
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

QPainterPath Star(double x, double y, double outerRadius, double innerRadius, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outerRadius : innerRadius;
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
