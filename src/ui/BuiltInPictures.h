#pragma once

#include <QPixmap>
#include <QString>

// Pictures built into the windows (pieces, faces, frames, icons). They are compiled in as Qt
// resources under ":/builtin/<name>.png"; the list of names with their sizes is kept in
// assets/builtin/*.txt.
namespace ui {

// The named built-in picture. A name without a picture yields a plain placeholder of the given
// size, so that a window never shows a hole.
QPixmap builtInPicture(const QString& name, QSize placeholderSize = QSize(32, 32));

} // namespace ui
