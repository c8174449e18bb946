/*
 * Passes the player's volumes, mute and pause to the installed engine.
 */
#include "sound/SoundLevels.h"

#include "sound/AudioEngine.h"
#include "state/PlayerOptions.h"

namespace sound {
namespace {

bool& muted() {
    // Mute is tracked here, not read back from the engine, and starts off.
    static bool state = false;
    return state;
}

} // namespace

void applyVolumes(int musicVolumeDb, int effectsVolumeDb) {
    engine().setLevels(QVN::volumeGain(musicVolumeDb), QVN::volumeGain(effectsVolumeDb));
}

void toggleMute() {
    muted() = !muted();
    engine().setMuted(muted());
}

bool isMuted() {
    return muted();
}

void setSoundPaused(bool paused) {
    engine().setPaused(paused);
}

} // namespace sound
