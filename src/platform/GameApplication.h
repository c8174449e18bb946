#pragma once

// What both executables do first: their desktop identity, fonts, desktop keys on buttons, and
// the game data directory as working directory.
namespace platform {

// The application id: the name of the desktop entry, the metainfo and the icons.
inline constexpr char kApplicationId[] = "io.github.tervo.quorvin";

void setUpGameProcess();

} // namespace platform
