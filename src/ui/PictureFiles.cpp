#include "ui/PictureFiles.h"

#include "platform/GameFiles.h"

#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int kLargestDrawnScale = 3;

QImage readPicture(const QString& key) {
    // The ".p42" extension says nothing of the format: let the reader look at the content.
    QImageReader reader(platform::pictureFilePath(key));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The whole factor the windows are drawn at: pictures drawn for it stay sharp.
int stageScale() {
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return std::clamp(static_cast<int>(std::ceil(ratio - 0.01)), 1, kLargestDrawnScale);
}

} // namespace

QPixmap loadPicture(const QString& key) {
    if (key.isEmpty())
        return {};
    const int scale = stageScale();
    QImage picture;
    if (scale > 1)
        picture = readPicture(key + QStringLiteral("@%1x").arg(scale));
    if (picture.isNull())
        return enlargedToStageScale(readPicture(key));
    picture.setDevicePixelRatio(scale);
    return QPixmap::fromImage(picture);
}

QPixmap enlargedToStageScale(QImage picture) {
    const int scale = stageScale();
    if (scale > 1 && !picture.isNull()) {
        picture =
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(scale);
    }
    return QPixmap::fromImage(picture);
}

} // namespace ui
