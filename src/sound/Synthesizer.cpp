#include "sound/Synthesizer.h"

#include "sound/SoundFont.h"
#include "state/PlayerOptions.h"

#include <QFile>
#include <algorithm>

namespace sound {
namespace {

constexpr int MusicChannels = 16;
// Channels 17 to 32 never hear from a player: an instrument selected there stays loaded
// through the player's own program changes, which would otherwise drop it and read it again.
constexpr int HeldChannels = 16;

// Controller numbers and values of General MIDI's power-on state.
constexpr int ResetControllers = 121;
constexpr int Volume = 7;
constexpr int DefaultVolume = 100;
constexpr int Pan = 10;
constexpr int CentrePan = 64;

// The game has no log: FluidSynth's notes about odd files must not reach the terminal.
void silenceFluidSynth() {
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

fluid_settings_t* gameSettings(double sampleRateHz) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRateHz);
    // The music's level: every piece sets its channel volumes against this gain.
    fluid_settings_setnum(settings, "synth.gain", 1.0);
    // Players step with the rendered samples instead of a timer thread of their own.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    // FluidR3_GM holds 140 MB of samples; load only the instruments the music uses.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.midi-channels", MusicChannels + HeldChannels);
    // The player's reset between pieces would release the held instruments too; prepareFor
    // resets the music channels instead.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    return settings;
}

} // namespace

Synthesizer::Synthesizer(double sampleRateHz) {
    silenceFluidSynth();
    m_settings.reset(gameSettings(sampleRateHz));
    m_synth.reset(new_fluid_synth(m_settings.get()));
    // Linear interpolation costs a third of the default fourth-order one; with these samples
    // the difference stays some 45 dB below the music.
    fluid_synth_set_interp_method(m_synth.get(), -1, FLUID_INTERP_LINEAR);
    const QString soundFont = findSoundFont(QVN::currentOptions().soundFont);
    // No preset reset: it would select the piano on every channel and so load its samples,
    // which most pieces never play.
    if (!soundFont.isEmpty())
        m_soundFontId =
            fluid_synth_sfload(m_synth.get(), QFile::encodeName(soundFont).constData(), 0);
}

void Synthesizer::prepareFor(const std::vector<Instrument>& instruments) {
    fluid_synth_t* synth = m_synth.get();
    for (int i = 0; i < HeldChannels; ++i) {
        const int channel = MusicChannels + i;
        if (hasSoundFont() && i < static_cast<int>(instruments.size())) {
            const Instrument& instrument = instruments[static_cast<std::size_t>(i)];
            fluid_synth_program_select(synth, channel, m_soundFontId, instrument.bank,
                                       instrument.program);
        } else {
            fluid_synth_unset_program(synth, channel);
        }
    }
    // A channel gets its power-on instrument only where the piece plays it (it is then held
    // above); selecting it elsewhere would load samples nothing plays.
    for (int channel = 0; channel < MusicChannels; ++channel) {
        fluid_synth_cc(synth, channel, ResetControllers, 0);
        fluid_synth_cc(synth, channel, Volume, DefaultVolume);
        fluid_synth_cc(synth, channel, Pan, CentrePan);
        const Instrument standard = defaultInstrument(channel);
        if (hasSoundFont() &&
            std::find(instruments.begin(), instruments.end(), standard) != instruments.end()) {
            fluid_synth_bank_select(synth, channel, standard.bank);
            fluid_synth_program_change(synth, channel, standard.program);
        } else {
            fluid_synth_unset_program(synth, channel);
        }
    }
}

void Synthesizer::render(float* stereo, int frames) {
    fluid_synth_write_float(m_synth.get(), frames, stereo, 0, 2, stereo, 1, 2);
}

} // namespace sound
