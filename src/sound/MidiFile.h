#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

// What the engine reads from a standard MIDI file held in memory before handing it to the
// synthesiser's player.
namespace sound {

// Ticks per quarter note, or nothing when the data is not a playable file: no "MThd" header,
// a chunk running past the end, no track, or a division in SMPTE frames, which has no beat to
// count sixteenths by.
std::optional<int> midiDivision(const QByteArray& file);

// How long the piece lasts up to its last event, by its tempo changes, in milliseconds; nothing
// when the data is not a playable file. Reading a track stops quietly at anything malformed.
std::optional<double> midiLengthMs(const QByteArray& file);

// A General MIDI sound: bank 128 is the drum kits of channel 10.
struct Instrument {
    int bank = 0;
    int program = 0;
    bool operator==(const Instrument&) const = default;
};

// What a channel plays before any program change: the piano, or on channel 10 the standard
// drum kit.
Instrument defaultInstrument(int channel);

// The instruments the file's program changes select, each once, in the order first selected,
// then the default instrument of every channel that plays a note before its first program
// change. Reading stops quietly at anything malformed.
std::vector<Instrument> midiInstruments(const QByteArray& file);

} // namespace sound
