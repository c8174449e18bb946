#include "sound/AudioOutput.h"

#include <cstdio>

namespace sound {
namespace {

constexpr int PreferredRateHz = 44100;
// About 12 ms at 44.1 kHz: effects start with their event and the music position stays close
// to what is heard.
constexpr Uint16 HeardBufferFrames = 512;
// Nothing hears the dummy driver: buffers twice as long halve the wake-ups of the audio thread
// while the game waits for the player, and still keep the position within a few hundredths of
// a second.
constexpr Uint16 SilentBufferFrames = 1024;

bool dummyDriverAsked() {
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    return driver != nullptr && SDL_strcmp(driver, "dummy") == 0;
}

} // namespace

AudioOutput::AudioOutput(SDL_AudioCallback callback, void* userData) {
    if (open(callback, userData))
        return;
    const char* reason = SDL_GetError();
    std::fprintf(stderr, "Quorvin: no audio device (%s); music and effects play silently.\n",
                 reason);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open(callback, userData);
}

AudioOutput::~AudioOutput() {
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::open(SDL_AudioCallback callback, void* userData) {
    // SDL's audio brings up its event queue, which would otherwise take over SIGINT and SIGTERM
    // and turn them into quit events that nobody reads: the game could then not be stopped by
    // the session ending or by Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = PreferredRateHz;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = dummyDriverAsked() ? SilentBufferFrames : HeardBufferFrames;
    wanted.callback = callback;
    wanted.userdata = userData;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &m_spec, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_silent = SDL_strcmp(SDL_GetCurrentAudioDriver(), "dummy") == 0;
    return true;
}

void AudioOutput::start() {
    SDL_PauseAudioDevice(m_device, 0);
}

void AudioOutput::setPaused(bool paused) {
    SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

AudioOutput::Lock::Lock(const AudioOutput& output) : m_device(output.m_device) {
    SDL_LockAudioDevice(m_device);
}

AudioOutput::Lock::~Lock() {
    SDL_UnlockAudioDevice(m_device);
}

} // namespace sound
