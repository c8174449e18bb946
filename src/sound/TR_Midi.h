#pragma once

#include <QString>
#include <cstdint>

// Background music: one standard MIDI file at a time, from the working directory.
namespace TR_Midi {

// Closes what plays, opens the file and plays it from the start; returns at once.
void PlayMidi(const QString& name);
void CloseMidi();
// Restarts QVN::CurrentMidi when nothing plays (how music loops).
void KeepMidiPlaying();
bool IsMidiPlaying();
// IsMidiPlaying, but no longer than the piece's own length as read from its file (with room
// for the last notes) nor than ceilingMs since PlayMidi: a damaged file with an endless pause
// must not hold a wait for the music to end.
bool midiPlayingWithin(int ceilingMs);
// Waits, with the windows responsive, while midiPlayingWithin(ceilingMs).
void waitForMidiEnd(int ceilingMs);
// Position in sixteenth notes from the start of the piece; 0 with nothing open.
std::int32_t GetMidiPosition();

} // namespace TR_Midi
