#pragma once

#include <QString>

namespace sound {

// The General MIDI SoundFont to play music with: $QUORVIN_SOUNDFONT when it names a file,
// else Debian's FluidR3_GM, else the small TimGM6mb; empty when none is installed.
QString FindSoundFont();

} // namespace sound
