#include "sound/Synthesizer.h"

#include "sound/SoundFont.h"

#include <QFile>

namespace sound {
namespace {

// The game has no log: FluidSynth's notes about odd files must not reach the terminal.
void silenceFluidSynth() {
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

fluid_settings_t* gameSettings(double sampleRateHz) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRateHz);
    // Players step with the rendered samples instead of a timer thread of their own.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    // FluidR3_GM holds 140 MB of samples; load only the instruments the music uses.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    return settings;
}

} // namespace

Synthesizer::Synthesizer(double sampleRateHz) {
    silenceFluidSynth();
    m_settings.reset(gameSettings(sampleRateHz));
    m_synth.reset(new_fluid_synth(m_settings.get()));
    const QString soundFont = FindSoundFont();
    m_hasSoundFont = !soundFont.isEmpty() &&
                     fluid_synth_sfload(m_synth.get(), QFile::encodeName(soundFont).constData(),
                                        1) != FLUID_FAILED;
}

void Synthesizer::render(float* stereo, int frames) {
    fluid_synth_write_float(m_synth.get(), frames, stereo, 0, 2, stereo, 1, 2);
}

} // namespace sound
