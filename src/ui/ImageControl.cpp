/*
 * Places an image control in twips and fills it with a picture; loadPicture goes through
 * ui::loadPicture and remembers the key, while setPicture sizes the label to the picture's 1x
 * size.
 */
#include "ui/ImageControl.h"

#include "platform/Screen.h"
#include "ui/PictureFiles.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    resize(0, 0);
}

void ImageControl::loadPicture(const QString& key) {
    setPicture(ui::loadPicture(key));
    // Set after setPicture, which clears the key for pictures given directly.
    m_key = key;
}

void ImageControl::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_key.clear();
    setPixmap(picture);
    resize(picture.isNull() ? QSize(0, 0) : picture.deviceIndependentSize().toSize());
}

void ImageControl::moveTwips(int leftTwips, int topTwips) {
    move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

int ImageControl::leftTwips() const {
    return pixelsToTwips(x());
}

int ImageControl::topTwips() const {
    return pixelsToTwips(y());
}
