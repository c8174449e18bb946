#include "ui/PictureFiles.h"

#include "platform/GameFiles.h"

#include <QImageReader>

namespace ui {

QPixmap LoadPicture(const QString& key) {
    if (key.isEmpty())
        return {};
    // The ".p42" extension says nothing of the format: let the reader look at the content.
    QImageReader reader(platform::PictureFilePath(key));
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

} // namespace ui
