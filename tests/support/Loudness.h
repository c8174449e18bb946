#pragma once

#include <QString>
#include <vector>

// Integrated loudness (EBU R128) of the game's music and wave effects as the player hears
// them: pieces rendered offline through the game's own synthesiser, effects played on both
// channels as the engine mixes them. ffmpeg's ebur128 filter does the measuring.

struct Loudness {
    double lufs = 0;   // integrated loudness, LUFS; -70 or below means silence
    double peakDb = 0; // highest sample, dBFS
    bool measured = false;
};

// One pass through the MIDI file, to the end of its last notes' release.
Loudness pieceLoudness(const QString& midiPath);

// The wave file played back to back for a few seconds, so that short effects fill the
// meter's 400 ms blocks: the loudness of the effect while it sounds.
Loudness effectLoudness(const QString& wavePath);

// The names (without extension) of the data directory's files with the given suffix, sorted.
std::vector<QString> dataFileNames(const QString& directory, const QString& suffix);
