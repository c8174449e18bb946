#include "sound/SoundLevels.h"

#include "sound/AudioEngine.h"
#include "state/PlayerOptions.h"

namespace sound {
namespace {

bool& muted() {
    static bool state = false;
    return state;
}

} // namespace

void ApplyVolumes(int musicVolumeDb, int effectsVolumeDb) {
    Engine().setLevels(QVN::VolumeGain(musicVolumeDb), QVN::VolumeGain(effectsVolumeDb));
}

void ToggleMute() {
    muted() = !muted();
    Engine().setMuted(muted());
}

bool IsMuted() {
    return muted();
}

void SetSoundPaused(bool paused) {
    Engine().setPaused(paused);
}

} // namespace sound
