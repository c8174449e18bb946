#pragma once

#include <QByteArray>
#include <optional>

namespace sound {

// Ticks per quarter note of a standard MIDI file held in memory, or nothing when the data is
// not a playable file: no "MThd" header, a chunk running past the end, no track, or a division
// in SMPTE frames, which has no beat to count sixteenths by.
std::optional<int> MidiDivision(const QByteArray& file);

} // namespace sound
