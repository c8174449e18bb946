/*
 * Renders the credits label once into a pixmap at device resolution. It paints that pixmap at a
 * top offset snapped to whole device pixels and repaints only when the snapped place changes.
 */
#include "endings/RollFrame.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

void RollFrame::setSheet(const QLabel& sheet) {
    const qreal ratio = devicePixelRatioF();
    m_sheet = QPixmap(sheet.size() * ratio);
    m_sheet.setDevicePixelRatio(ratio);
    m_sheet.fill(Qt::transparent);
    QPainter painter(&m_sheet);
    painter.setFont(sheet.font());
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(), sheet.size()), int(sheet.alignment()), sheet.text());
    m_sheetLeft = sheet.parentWidget() != nullptr ? sheet.parentWidget()->x() : 0;
    update();
}

void RollFrame::setSheetTop(double topPixels) {
    const qreal ratio = devicePixelRatioF();
    // At ratio 2, a top of 10.3 becomes round(20.6) / 2 = 10.5; at ratio 1 it becomes 10.
    const double snapped = std::round(topPixels * ratio) / ratio;
    if (snapped == m_sheetTop)
        return;
    m_sheetTop = snapped;
    update();
}

void RollFrame::paintEvent(QPaintEvent*) {
    if (m_sheet.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPointF(m_sheetLeft, m_sheetTop), m_sheet);
}
