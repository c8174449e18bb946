/*
 * Checks a standard MIDI file's header and the chunks after it, and returns its ticks per quarter
 * note only when the whole file holds together.
 */
#include "sound/MidiFileHeader.h"

#include <cstdint>

namespace sound {
namespace {

constexpr qsizetype ChunkHeaderBytes = 8;
constexpr std::uint32_t HeaderDataBytes = 6;

std::uint32_t bigEndian(const QByteArray& bytes, qsizetype at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Walks the chunks after the header; true when they fit the file and one is a track.
bool hasWholeTrack(const QByteArray& file, qsizetype at) {
    bool track = false;
    // Fewer than eight trailing bytes end the walk without failing the file, but a chunk length
    // reaching past the end fails it.
    while (at + ChunkHeaderBytes <= file.size()) {
        const qsizetype length = bigEndian(file, at + 4, 4);
        if (length > file.size() - at - ChunkHeaderBytes)
            return false;
        track = track || file.mid(at, 4) == "MTrk";
        at += ChunkHeaderBytes + length;
    }
    return track;
}

} // namespace

std::optional<int> MidiDivision(const QByteArray& file) {
    if (file.size() < ChunkHeaderBytes + HeaderDataBytes || !file.startsWith("MThd"))
        return std::nullopt;
    const std::uint32_t headerLength = bigEndian(file, 4, 4);
    if (headerLength < HeaderDataBytes || headerLength > file.size() - ChunkHeaderBytes)
        return std::nullopt;
    // Bytes 12 and 13 hold the division, so 0x01E0 yields 480 ticks; with the top bit set it
    // counts SMPTE frames and yields nothing.
    const auto division = static_cast<int>(bigEndian(file, 12, 2));
    if (division == 0 || (division & 0x8000) != 0)
        return std::nullopt;
    if (!hasWholeTrack(file, ChunkHeaderBytes + headerLength))
        return std::nullopt;
    return division;
}

} // namespace sound
