/*
 * Gives the primary screen's size in twips, using 1024 by 768 pixels (15360 by 11520 twips) when
 * no screen is reported.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

QSize screenSizeTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    return {pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height())};
}

bool inputMethodOff(const QWidget& window) {
    return !window.testAttribute(Qt::WA_InputMethodEnabled);
}

} // namespace platform
