#pragma once

#include <QStringList>

namespace sound {

// The SoundFonts installed on this system that a player may choose from, the system's default
// General MIDI SoundFont first, each once (links to the same file count once).
QStringList InstalledSoundFonts();

// The SoundFont to play with: the player's choice while it names a file, else the default.
QString ChosenSoundFont(const QString& choice);

} // namespace sound
