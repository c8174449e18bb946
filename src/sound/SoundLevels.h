#pragma once

// The player's control over what is heard: volumes from the options, the mute key, and the
// pause while the stage is minimised.
namespace sound {

// Sets the music and effect volumes (in dB, as the options hold them) on the engine in use.
void applyVolumes(int musicVolumeDb, int effectsVolumeDb);

void toggleMute();
bool isMuted();

// Holds the sound while no window of the game can be seen; the music resumes where it was.
void setSoundPaused(bool paused);

} // namespace sound
