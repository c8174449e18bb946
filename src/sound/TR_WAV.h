#pragma once

#include <QString>

// Short sound effects from wave files in the working directory.
namespace TR_WAV {

// Starts the effect at once, cutting off one still playing; a missing file stays silent.
void PlayWave(const QString& name);

} // namespace TR_WAV
