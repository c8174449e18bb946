#pragma once

#include <QString>

namespace sound {

// Where the distribution keeps its SoundFonts, in folders sf2 and sf3.
inline const QString kSystemSoundsFolder = QStringLiteral("/usr/share/sounds");

// The General MIDI SoundFont to play music with, the first that names an existing file of:
// $QUORVIN_SOUNDFONT; the player's choice; the distribution's default General MIDI SoundFont
// (Debian's default-GM.sf2 and default-GM.sf3 alternatives); FluidR3_GM; the small TimGM6mb.
// Empty when none is installed. The system's sounds folder can be given, for tests.
QString findSoundFont(const QString& playerChoice = {},
                      const QString& soundsFolder = kSystemSoundsFolder);

} // namespace sound
