#pragma once

class QWidget;

namespace launcher {

// Before the game starts: tells the player when the save file did not read whole (play goes
// on) or cannot be written (which file and why); false in the second case, when the game
// must not start, since it could neither receive the handshake nor keep a save.
bool settingsStoreReady(QWidget* parent);

} // namespace launcher
