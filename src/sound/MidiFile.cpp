/*
 * Reads standard MIDI files from memory without playing them. midiDivision checks the header and
 * that every chunk fits. midiLengthMs runs each track to its end, collecting tempo changes, and
 * converts the last tick to milliseconds. midiInstruments lists each bank and program pair the
 * piece selects, plus the power-on instrument of channels that sound before any program change.
 * TrackReader walks one track with running status, skipping meta and system-exclusive events and
 * optionally recording set-tempo events. Both readers call midiDivision first and use trackChunks
 * only once it has accepted the file.
 */
#include "sound/MidiFile.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace sound {
namespace {

constexpr qsizetype ChunkHeaderBytes = 8;
constexpr std::uint32_t HeaderDataBytes = 6;
constexpr int DrumChannel = 9;
constexpr int DrumBank = 128;

// Reads count bytes most significant first; e.g. bytes 0x01 0xE0 give 480. The caller keeps at +
// count inside bytes.
std::uint32_t bigEndian(QByteArrayView bytes, qsizetype at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The bodies of the track chunks after the header, or nothing when a chunk runs past the end.
std::optional<std::vector<QByteArrayView>> trackChunks(const QByteArray& file) {
    std::vector<QByteArrayView> tracks;
    // Starts after the header chunk, whose length sits at byte 4. A chunk header that does not fit
    // ends the loop, while a body running past the end rejects the file.
    qsizetype at = ChunkHeaderBytes + bigEndian(file, 4, 4);
    while (at + ChunkHeaderBytes <= file.size()) {
        const qsizetype length = bigEndian(file, at + 4, 4);
        // The length is checked against the bytes left after this chunk's header.
        if (length > file.size() - at - ChunkHeaderBytes)
            return std::nullopt;
        // Chunks of any other type are skipped by their length.
        if (QByteArrayView(file).sliced(at, 4) == "MTrk")
            tracks.push_back(QByteArrayView(file).sliced(at + ChunkHeaderBytes, length));
        at += ChunkHeaderBytes + length;
    }
    return tracks;
}

// A set-tempo meta event: from this tick on, a quarter note lasts this many microseconds.
struct TempoChange {
    std::uint64_t tick = 0;
    std::uint32_t quarterMicroseconds = 0;
};

// Reads the events of one track in order, keeping running status and the tick reached.
class TrackReader {
public:
    explicit TrackReader(QByteArrayView track, std::vector<TempoChange>* tempos = nullptr)
        : m_track(track), m_tempos(tempos) {}

    // Advances to the next channel message; false at the end or at anything malformed.
    bool nextChannelMessage(int& status, std::array<int, 2>& data) {
        std::uint32_t delta = 0;
        // A delta comes before each event; a malformed delta, or a track ending right after one,
        // ends the reading.
        while (variableLength(&delta) && m_at < m_track.size()) {
            // Ticks add up across skipped meta and system-exclusive events too.
            m_tick += delta;
            // A byte with the top bit set is a new status; otherwise the previous status is reused
            // and this byte is data.
            if ((byte(m_at) & 0x80) != 0)
                m_status = byte(m_at++);
            if (m_status == 0xFF || m_status == 0xF0 || m_status == 0xF7) {
                if (!skipSystemEvent())
                    return false;
                continue;
            }
            // After a meta or system-exclusive event m_status is 0, so data with no new status
            // byte stops the reading, as do the system statuses 0xF1 to 0xFE.
            if (m_status < 0x80 || m_status > 0xEF)
                return false;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte and the rest
            // carry two; e.g. 0x93 is a note-on for channel 3 with two bytes.
            const int count = (m_status & 0xE0) == 0xC0 ? 1 : 2;
            if (m_at + count > m_track.size())
                return false;
            status = m_status;
            data = {byte(m_at), count == 2 ? byte(m_at + 1) : 0};
            m_at += count;
            return true;
        }
        return false;
    }

    // Ticks from the start of the track to the last message read.
    std::uint64_t tick() const { return m_tick; }

private:
    int byte(qsizetype at) const { return static_cast<std::uint8_t>(m_track[at]); }

    // A delta time or a length: seven bits a byte, at most four bytes.
    bool variableLength(std::uint32_t* value = nullptr) {
        // E.g. 0x81 0x00 gives 128. A fifth continuation byte, or a track ending mid-number,
        // returns false and leaves value untouched.
        std::uint32_t result = 0;
        for (int i = 0; i < 4 && m_at < m_track.size(); ++i) {
            const int next = byte(m_at++);
            result = (result << 7) | static_cast<std::uint32_t>(next & 0x7F);
            if ((next & 0x80) == 0) {
                if (value != nullptr)
                    *value = result;
                return true;
            }
        }
        return false;
    }

    // Meta and system-exclusive events carry a length; they end running status.
    bool skipSystemEvent() {
        constexpr int SetTempo = 0x51;
        int metaType = -1;
        // Meta events carry a type byte before their length; system-exclusive events do not.
        if (m_status == 0xFF) {
            if (m_at >= m_track.size())
                return false;
            metaType = byte(m_at++);
        }
        std::uint32_t length = 0;
        if (!variableLength(&length) || length > m_track.size() - m_at)
            return false;
        // Only a three-byte set-tempo is recorded, at the current tick; e.g. 0x07 0xA1 0x20 is
        // 500000 microseconds.
        if (metaType == SetTempo && length == 3 && m_tempos != nullptr)
            m_tempos->push_back({m_tick, bigEndian(m_track, m_at, 3)});
        m_at += length;
        // Clearing the status makes data bytes that follow with no status byte fail in
        // nextChannelMessage.
        m_status = 0;
        return true;
    }

    QByteArrayView m_track;
    std::vector<TempoChange>* m_tempos;
    qsizetype m_at = 0;
    int m_status = 0;
    std::uint64_t m_tick = 0;
};

// Milliseconds from the start to the given tick under the tempo changes (sorted by tick);
// 120 beats a minute until the first change.
double ticksToMs(std::uint64_t endTick, const std::vector<TempoChange>& tempos, int division) {
    // 500000 microseconds a quarter note is 120 beats a minute.
    constexpr double DefaultQuarterMicroseconds = 500000.0;
    double ms = 0.0;
    std::uint64_t tick = 0;
    double quarterMicroseconds = DefaultQuarterMicroseconds;
    for (const TempoChange& change : tempos) {
        // Changes at or after endTick cannot affect the time up to it.
        if (change.tick >= endTick)
            break;
        // E.g. with division 480, 960 ticks at the default tempo give 960 × 500000 / 1000 / 480 =
        // 1000 ms.
        ms += static_cast<double>(change.tick - tick) * quarterMicroseconds / 1000.0 / division;
        tick = change.tick;
        quarterMicroseconds = change.quarterMicroseconds;
    }
    return ms + static_cast<double>(endTick - tick) * quarterMicroseconds / 1000.0 / division;
}

void addOnce(std::vector<Instrument>& instruments, const Instrument& instrument) {
    if (std::find(instruments.begin(), instruments.end(), instrument) == instruments.end())
        instruments.push_back(instrument);
}

// When each channel first plays a note and first changes its program, over all tracks.
struct ChannelStarts {
    // Larger than any tick, so std::min takes the first real tick, and a channel that never acts
    // never compares as earlier.
    static constexpr std::uint64_t Never = std::numeric_limits<std::uint64_t>::max();
    std::array<std::uint64_t, 16> firstNote;
    std::array<std::uint64_t, 16> firstProgram;
    ChannelStarts() {
        firstNote.fill(Never);
        firstProgram.fill(Never);
    }
};

void collectInstruments(QByteArrayView track, std::vector<Instrument>& instruments,
                        ChannelStarts& starts) {
    // Banks are kept per track: a bank select in one track does not reach program changes in
    // another.
    std::array<int, 16> bankOfChannel{};
    TrackReader reader(track);
    int status = 0;
    std::array<int, 2> data{};
    while (reader.nextChannelMessage(status, data)) {
        const auto channel = static_cast<std::size_t>(status & 0x0F);
        const int kind = status & 0xF0;
        // A note-on with velocity 0 acts as a note-off, so it does not count as a first note.
        if (kind == 0x90 && data[1] > 0)
            starts.firstNote[channel] = std::min(starts.firstNote[channel], reader.tick());
        // Controller 0 is bank select; its value becomes the bank for later program changes on
        // that channel in this track.
        if (kind == 0xB0 && data[0] == 0)
            bankOfChannel[channel] = data[1];
        if (kind != 0xC0)
            continue;
        starts.firstProgram[channel] = std::min(starts.firstProgram[channel], reader.tick());
        // Channel 9 always takes DrumBank, whatever bank was selected.
        addOnce(instruments,
                {int(channel) == DrumChannel ? DrumBank : bankOfChannel[channel], data[0]});
    }
}

} // namespace

Instrument defaultInstrument(int channel) {
    // channel % 16 folds any channel number into 0 to 15; e.g. 25 maps to 9 and gets the drum
    // bank.
    return {channel % 16 == DrumChannel ? DrumBank : 0, 0};
}

std::optional<int> midiDivision(const QByteArray& file) {
    // At least the 8-byte chunk header and the 6 header data bytes must be present.
    if (file.size() < ChunkHeaderBytes + HeaderDataBytes || !file.startsWith("MThd"))
        return std::nullopt;
    const std::uint32_t headerLength = bigEndian(file, 4, 4);
    // A header longer than 6 bytes is allowed; trackChunks starts after its full length.
    if (headerLength < HeaderDataBytes || headerLength > file.size() - ChunkHeaderBytes)
        return std::nullopt;
    const auto division = static_cast<int>(bigEndian(file, 12, 2));
    // A set top bit marks timecode division, which is rejected; division 0 would divide by zero in
    // ticksToMs.
    if (division == 0 || (division & 0x8000) != 0)
        return std::nullopt;
    const auto tracks = trackChunks(file);
    // A file with no MTrk chunk, or with a chunk running past its end, is rejected.
    if (!tracks || tracks->empty())
        return std::nullopt;
    return division;
}

std::optional<double> midiLengthMs(const QByteArray& file) {
    const std::optional<int> division = midiDivision(file);
    if (!division)
        return std::nullopt;
    // Holds a value here, because midiDivision has just accepted the same file.
    const auto tracks = trackChunks(file);
    std::vector<TempoChange> tempos;
    std::uint64_t endTick = 0;
    for (QByteArrayView track : *tracks) {
        TrackReader reader(track, &tempos);
        int status = 0;
        std::array<int, 2> data{};
        // Reading to the end is what records the tempo changes and the last tick.
        while (reader.nextChannelMessage(status, data)) {
        }
        // The longest track sets the length; e.g. tracks ending at 1920 and 960 ticks give 1920.
        endTick = std::max(endTick, reader.tick());
    }
    // Tempo changes from several tracks are merged by tick. The stable sort keeps changes at the
    // same tick in track order, so in ticksToMs the later track's tempo wins.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    return ticksToMs(endTick, tempos, *division);
}

std::vector<Instrument> midiInstruments(const QByteArray& file) {
    std::vector<Instrument> instruments;
    if (!midiDivision(file))
        return instruments;
    const auto tracks = trackChunks(file);
    ChannelStarts starts;
    for (QByteArrayView track : *tracks)
        collectInstruments(track, instruments, starts);
    // A channel that plays before any program change sounds with its power-on instrument.
    for (std::size_t channel = 0; channel < starts.firstNote.size(); ++channel) {
        // Strictly earlier only: a note and a program change at the same tick count as programmed,
        // and a channel with no notes stays at Never and adds nothing.
        if (starts.firstNote[channel] < starts.firstProgram[channel])
            addOnce(instruments, defaultInstrument(int(channel)));
    }
    return instruments;
}

} // namespace sound
