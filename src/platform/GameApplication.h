#pragma once

// What both executables do first: their desktop identity, fonts, desktop keys on buttons, and
// the game data directory as working directory.
namespace platform {

void setUpGameProcess();

} // namespace platform
