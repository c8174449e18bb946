#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// What the game needs of an audio back end: one MIDI piece at a time and one wave-effect
// voice. Commands come from the user-interface thread and return at once.
namespace sound {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Opens a standard MIDI file and plays it from the start; false (and silence) when the file
    // is missing or damaged.
    virtual bool playMidiFile(const QString& path) = 0;
    virtual void closeMidi() = 0;
    virtual bool midiPlaying() const = 0;
    // Position of the open piece in sixteenth notes from its start; 0 with nothing open.
    virtual std::int32_t midiPositionSixteenths() const = 0;

    // Starts a wave effect at once, replacing the one still playing.
    virtual void playWave(const QString& path) = 0;

    // Output levels as amplitude factors: 1 as rendered, 0 silent.
    virtual void setLevels(float /*musicGain*/, float /*effectsGain*/) {}
    // Muted: silent whatever the levels, while the music goes on.
    virtual void setMuted(bool /*muted*/) {}
    // Paused: silent, and the music holds its place until resumed.
    virtual void setPaused(bool /*paused*/) {}
};

// The engine in use. Until one is installed a silent engine answers (nothing plays).
AudioEngine& engine();
void installEngine(std::unique_ptr<AudioEngine> engine);

} // namespace sound
