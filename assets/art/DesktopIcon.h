#pragma once

#include <QString>

// The game's icon for desktops and windows: Kona's portrait, as PNG files at the sizes icon
// themes ask for and as SVG.
namespace art {

// Writes <directory>/<size>.png for 48, 64, 128 and 256 px and <directory>/scalable.svg.
bool saveDesktopIcons(const QString& directory);

} // namespace art
