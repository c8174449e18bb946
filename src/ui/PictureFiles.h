#pragma once

#include <QPixmap>
#include <QString>

namespace ui {

// The picture named by the key: the image file key + ".p42" in the working directory, whatever
// image format it holds. The empty key, a missing file or an unreadable one give no picture
// (the game shows nothing there and says nothing). When the windows are drawn at 2x or 3x, the
// file drawn for that scale (key + "@2x.p42", key + "@3x.p42") is used where there is one, else
// the 1x picture smoothly enlarged; either way the picture keeps its 1x size in the window.
QPixmap loadPicture(const QString& key);

// A 1x picture smoothly enlarged to the windows' scale, keeping its 1x size in the window.
QPixmap enlargedToStageScale(QImage picture);

} // namespace ui
