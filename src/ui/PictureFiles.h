#pragma once

#include <QPixmap>
#include <QString>

namespace ui {

// The picture named by the key: the image file key + ".p42" in the working directory, whatever
// image format it holds. The empty key, a missing file or an unreadable one give no picture
// (the game shows nothing there and says nothing).
QPixmap LoadPicture(const QString& key);

} // namespace ui
