#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// The game's units: twips, 15 to a logical pixel. Qt's device-pixel ratio handles high-DPI.
namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The primary screen's size in twips.
QSize screenSizeTwips();

// Whether input methods are off for the window (always yes where there is none).
bool inputMethodOff(const QWidget& window);

} // namespace platform
