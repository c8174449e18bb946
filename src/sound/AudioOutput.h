#pragma once

#include <SDL.h>

namespace sound {

// The one SDL2 output stream: stereo float at 44.1 kHz (or the device's rate) with small
// buffers. Where no audio device opens, it reopens on SDL's dummy driver, which consumes
// samples at real-time pace, and says so once on standard error.
class AudioOutput {
public:
    // The callback runs on SDL's audio thread; the stream starts paused.
    AudioOutput(SDL_AudioCallback callback, void* userData);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool isOpen() const { return m_device != 0; }
    // True on SDL's dummy driver: nothing is heard, and nothing but SDL keeps the pace.
    bool isSilent() const { return m_silent; }
    int sampleRateHz() const { return m_spec.freq; }
    int bufferFrames() const { return m_spec.samples; }
    void start();
    // A paused stream calls no callback: nothing is rendered and nothing moves on.
    void setPaused(bool paused);

    // Holds the audio thread out of the callback for the lifetime of the lock.
    class Lock {
    public:
        explicit Lock(const AudioOutput& output);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID m_device;
    };

private:
    bool open(SDL_AudioCallback callback, void* userData);

    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec{};
    bool m_silent = false;
};

} // namespace sound
