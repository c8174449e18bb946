#pragma once

#include <QStringList>

namespace sound {

// The SoundFonts installed on this system that a player may choose from, the system's default
// General MIDI SoundFont first, each once (links to the same file count once).
QStringList installedSoundFonts();

} // namespace sound
