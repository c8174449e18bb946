#pragma once

// What both executables do first: fonts, and the game data directory as working directory.
namespace platform {

void SetUpGameProcess();

} // namespace platform
