/*
 * Loads a picture compiled in as a resource and enlarges it to the stage scale. When there is no
 * such picture, it draws a grey placeholder of the requested size with a one-pixel frame instead.
 */
#include "ui/BuiltInPictures.h"

#include "ui/PictureFiles.h"

#include <QPainter>

namespace ui {

QPixmap builtInPicture(const QString& name, QSize placeholderSize) {
    const QImage picture(QStringLiteral(":/builtin/") + name + QStringLiteral(".png"));
    if (!picture.isNull())
        return enlargedToStageScale(picture);
    QPixmap placeholder(placeholderSize);
    placeholder.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&placeholder);
    painter.setPen(Qt::darkGray);
    // Shrinking the rectangle by one keeps the frame's right and bottom edges inside the pixmap.
    painter.drawRect(placeholder.rect().adjusted(0, 0, -1, -1));
    return placeholder;
}

} // namespace ui
