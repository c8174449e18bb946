#pragma once

#include "platform/SettingsStore.h"

class QWidget;

namespace launcher {

// Before the game starts: tells the player when the save file did not read whole (play goes
// on) or cannot be written (which file and why); false in the second case, when the game
// must not start, since it could neither receive the handshake nor keep a save.
bool settingsStoreReady(QWidget* parent);

// Why the store keeps the game from starting, and what the player can do about it.
void tellStoreStopsTheStart(QWidget* parent, platform::StoreProblem problem);

} // namespace launcher
