#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace art {

// Receives each finished picture with its key (or built-in name).
using PictureSink = std::function<void(const QString& key, const QImage& image)>;

// Every picture file of the story: backgrounds, sprites with their overlays, effects.
void makeStoryPictures(const PictureSink& sink);

} // namespace art
