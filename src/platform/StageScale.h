#pragma once

#include <QSize>

// The size every window of the game is drawn at, as a whole factor over its 1x size. Qt's own
// high-DPI scaling does the work: windows, positions, fonts and clicks all follow its factor,
// and pictures are chosen for its device-pixel ratio.
namespace platform {

// The largest whole factor (1 to 3) at which the story's picture and message windows, one
// above the other, fit comfortably on a screen of the given size in pixels.
int automaticStageScale(QSize screenPixels);

// Sets the factor for this process: 1 to 3, or 0 for the automatic one (found from the primary
// screen). Must run before the application object exists.
void useStageScale(int factor);

} // namespace platform
