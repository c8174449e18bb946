#pragma once

// Installs the real audio engine (SDL2 output with FluidSynth). Where no audio device exists,
// SDL's dummy driver keeps real-time pace and the music "plays" silently.
namespace sound {

void startSystemAudio();

} // namespace sound
