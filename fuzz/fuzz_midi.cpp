// The MIDI file reader, and the synthesiser's player on what the reader lets through, as the
// sound engine plays it: rendered block by block for a few seconds of sound.
#include "FuzzSupport.h"
#include "sound/MidiFile.h"
#include "sound/Synthesizer.h"

#include <array>
#include <cmath>

namespace {

constexpr int kFrames = 512;
constexpr int kBlocks = 256;

sound::Synthesizer& synthesizer() {
    static sound::Synthesizer synth(22050.0);
    return synth;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file = fuzz::bytes(data, size);
    const auto division = sound::midiDivision(file);
    const auto instruments = sound::midiInstruments(file);
    const auto lengthMs = sound::midiLengthMs(file);
    fuzz::require(division.has_value() == lengthMs.has_value(), "a playable file has a length");
    fuzz::require(!lengthMs || (*lengthMs >= 0.0 && std::isfinite(*lengthMs)),
                  "a length is finite");
    if (!division)
        return 0;
    fluid_synth_t* synth = synthesizer().get();
    fluid_player_t* player = new_fluid_player(synth);
    if (fluid_player_add_mem(player, file.constData(), file.size()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        std::array<float, 2 * kFrames> buffer{};
        for (int block = 0;
             block < kBlocks && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; ++block)
            synthesizer().render(buffer.data(), kFrames);
    }
    delete_fluid_player(player);
    fluid_synth_all_sounds_off(synth, -1);
    return 0;
}
