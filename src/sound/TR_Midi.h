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
// Position in sixteenth notes from the start of the piece; 0 with nothing open.
std::int32_t GetMidiPosition();

} // namespace TR_Midi
