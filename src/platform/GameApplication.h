#pragma once

// What both executables do first: fonts, desktop keys on buttons, and the game data directory
// as working directory.
namespace platform {

void SetUpGameProcess();

} // namespace platform
