#pragma once

#include <QByteArray>

// Small sound files written by tests and benchmarks, so that they depend on no game data.

#include <vector>

// A format-0 standard MIDI file: a tempo, then one note per sixteenth for the given count.
// Channel k plays General MIDI program programs[k]; the notes take the channels in turn.
QByteArray midiFileOfSixteenths(int divisionTicks, int microsecondsPerQuarter, int sixteenths,
                                const std::vector<int>& programs = {0});

// A 16-bit mono PCM wave file of a tone lasting the given time.
QByteArray waveFileOfTone(int durationMs, int rateHz = 22050);

// Writes the bytes to the file; false when it cannot.
bool writeFile(const QString& path, const QByteArray& bytes);
