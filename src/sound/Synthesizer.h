#pragma once

#include "sound/MidiFile.h"

#include <fluidsynth.h>
#include <memory>
#include <vector>

namespace sound {

// A FluidSynth synthesiser with the General MIDI SoundFont loaded, rendered by our own audio
// callback (no FluidSynth audio driver). MIDI players made for it advance with the samples
// rendered, so their position follows the audio clock, not the wall clock.
class Synthesizer {
public:
    // Loads the SoundFont (samples of an instrument are read when a piece first selects it).
    // Without a SoundFont the synthesiser still runs: pieces keep time, silently.
    explicit Synthesizer(double sampleRateHz);

    fluid_synth_t* get() const { return m_synth.get(); }
    bool hasSoundFont() const { return m_soundFontId != FLUID_FAILED; }

    // Makes ready for a piece that uses the given instruments: loads their samples on the
    // calling thread and keeps them loaded while the piece plays and loops, so that the
    // audio callback never reads them from disk; then resets the sixteen music channels.
    void prepareFor(const std::vector<Instrument>& instruments);

    // Renders interleaved stereo floats; called on the audio thread.
    void render(float* stereo, int frames);

private:
    struct SettingsDeleter {
        void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
    };
    struct SynthDeleter {
        void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
    };
    std::unique_ptr<fluid_settings_t, SettingsDeleter> m_settings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> m_synth;
    int m_soundFontId = FLUID_FAILED;
};

} // namespace sound
