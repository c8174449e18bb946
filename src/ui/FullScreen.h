#pragma once

// Full screen: a black backdrop covers the screen and the game's windows stay on it where they
// are placed, centred as always; leaving takes the backdrop away and nothing else moves.
namespace ui {

bool isFullScreen();
void setFullScreen(bool on);
void toggleFullScreen();

} // namespace ui
