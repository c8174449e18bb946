/*
 * Plays a named wave effect from the game files; an empty name plays nothing.
 */
#include "sound/TR_WAV.h"

#include "platform/GameFiles.h"
#include "sound/AudioEngine.h"

namespace TR_WAV {

void PlayWave(const QString& name) {
    if (!name.isEmpty())
        sound::engine().playWave(platform::gameFilePath(name));
}

} // namespace TR_WAV
