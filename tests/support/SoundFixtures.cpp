/*
 * Builds small MIDI and wave files in memory byte by byte, with big-endian integers for the MIDI
 * chunks and little-endian ones for the RIFF wave header and samples, and writes them to disk.
 */
#include "support/SoundFixtures.h"

#include <QFile>
#include <QString>
#include <cmath>
#include <numbers>

namespace {

void appendBigEndian(QByteArray& bytes, quint32 value, int count) {
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

void appendLittleEndian(QByteArray& bytes, quint32 value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// MIDI delta times: seven bits a byte, most significant first.
void appendVariableLength(QByteArray& bytes, quint32 value) {
    // Groups are collected least significant first, with the continuation bit on every group but
    // the lowest, then reversed: 200 gives 0x48, then 0x81, written as 0x81 0x48.
    QByteArray reversed(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0)
        reversed.append(static_cast<char>(0x80 | (value & 0x7F)));
    std::reverse(reversed.begin(), reversed.end());
    bytes.append(reversed);
}

void appendEvent(QByteArray& track, quint32 delta, std::initializer_list<int> data) {
    appendVariableLength(track, delta);
    for (int byte : data)
        track.append(static_cast<char>(byte));
}

} // namespace

QByteArray midiFileOfSixteenths(int divisionTicks, int microsecondsPerQuarter, int sixteenths,
                                const std::vector<int>& programs) {
    const auto tempo = static_cast<quint32>(microsecondsPerQuarter);
    QByteArray track;
    appendEvent(track, 0,
                {0xFF, 0x51, 0x03, static_cast<int>(tempo >> 16),
                 static_cast<int>(tempo >> 8) & 0xFF, static_cast<int>(tempo & 0xFF)});
    const int channels = static_cast<int>(programs.size());
    for (int channel = 0; channel < channels; ++channel)
        appendEvent(track, 0, {0xC0 | channel, programs[static_cast<std::size_t>(channel)]});
    // A quarter note is divisionTicks long, so 480 gives 120 ticks a sixteenth; at 500000 µs a
    // quarter, 16 sixteenths last 2 s.
    const auto sixteenthTicks = static_cast<quint32>(divisionTicks / 4);
    for (int i = 0; i < sixteenths; ++i) {
        const int channel = i % channels;
        // Each note starts as the previous one ends and lasts one sixteenth; pitches run 60 to 71
        // and repeat, and with programs {0, 48} note 0 sounds on channel 0 and note 1 on channel
        // 1.
        appendEvent(track, 0, {0x90 | channel, 60 + i % 12, 90});
        appendEvent(track, sixteenthTicks, {0x80 | channel, 60 + i % 12, 0});
    }
    appendEvent(track, 0, {0xFF, 0x2F, 0x00});

    QByteArray file("MThd");
    // Header chunk: length 6, format 0, one track, then the division.
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 0, 2);
    appendBigEndian(file, 1, 2);
    appendBigEndian(file, static_cast<quint32>(divisionTicks), 2);
    file.append("MTrk");
    appendBigEndian(file, static_cast<quint32>(track.size()), 4);
    return file + track;
}

QByteArray waveFileOfTone(int durationMs, int rateHz) {
    // Whole frames only: 100 ms at 22050 Hz gives 2205 frames, 4410 bytes.
    const int frames = rateHz * durationMs / 1000;
    QByteArray samples;
    for (int i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * 440.0 * i / rateHz;
        // A 440 Hz sine at amplitude 8000 of 32767, peaking near -12 dBFS.
        appendLittleEndian(samples,
                           static_cast<quint16>(static_cast<qint16>(8000 * std::sin(phase))), 2);
    }
    QByteArray file("RIFF");
    // The RIFF size counts what follows this field: the 36 remaining header bytes plus the
    // samples.
    appendLittleEndian(file, static_cast<quint32>(36 + samples.size()), 4);
    file.append("WAVEfmt ");
    appendLittleEndian(file, 16, 4);
    appendLittleEndian(file, 1, 2); // PCM
    appendLittleEndian(file, 1, 2); // mono
    appendLittleEndian(file, static_cast<quint32>(rateHz), 4);
    appendLittleEndian(file, static_cast<quint32>(rateHz * 2), 4);
    appendLittleEndian(file, 2, 2);
    appendLittleEndian(file, 16, 2);
    file.append("data");
    appendLittleEndian(file, static_cast<quint32>(samples.size()), 4);
    return file + samples;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
