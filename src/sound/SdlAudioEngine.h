#pragma once

#include "sound/AudioEngine.h"
#include "sound/WaveCache.h"

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <fluidsynth.h>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace sound {

class AudioOutput;
class RealTimePace;
class Synthesizer;

// The real engine: one SDL2 output stream whose callback renders FluidSynth and mixes one
// wave-effect voice. The device opens and the SoundFont loads on a worker thread, so the first
// window does not wait for them. A piece asked for before then counts as playing and starts on
// that thread once the SoundFont is in; an effect waits for it.
class SdlAudioEngine final : public AudioEngine {
public:
    SdlAudioEngine();
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    bool playMidiFile(const QString& path) override;
    void closeMidi() override;
    bool midiPlaying() const override;
    std::int32_t midiPositionSixteenths() const override;
    void playWave(const QString& path) override;
    void setLevels(float musicGain, float effectsGain) override;
    void setMuted(bool muted) override;
    void setPaused(bool paused) override;

    // The path of the effect still sounding; empty when the effect voice is silent.
    QString soundingWave() const;
    // Blocks until the device is open, the SoundFont loaded and a piece asked for meanwhile
    // started.
    void waitUntilReady() const;
    // The largest sample magnitude of the last buffer rendered (a level meter).
    float lastBufferPeak() const { return m_lastPeak; }

private:
    struct PlayerDeleter {
        void operator()(fluid_player_t* player) const { delete_fluid_player(player); }
    };
    // The one effect voice; the audio thread advances it, the UI thread swaps it under lock
    // (so nothing is freed on the audio thread).
    struct WaveVoice {
        QString path;
        std::shared_ptr<const Samples> samples;
        std::size_t next = 0;
        bool sounding() const { return samples && next < samples->size(); }
    };

    // A standard MIDI file read and checked, ready to hand to a player.
    struct Piece {
        QByteArray bytes;
        int divisionTicks = 1;
    };

    static void fillBuffer(void* engine, std::uint8_t* stream, int bytes);
    void start();
    bool startPiece(const Piece& piece);
    void render(float* stereo, int frames);
    void renderAndDrop(std::int64_t frames);
    void mixWave(float* stereo, std::size_t count);
    void applyLevel(float* stereo, std::size_t count, float gain);

    std::shared_future<void> m_started;
    // Held by every music command and by the worker while it starts a waiting piece.
    mutable std::mutex m_music;
    bool m_ready = false;
    std::optional<Piece> m_waitingPiece;
    std::unique_ptr<AudioOutput> m_output;
    std::unique_ptr<Synthesizer> m_synth;
    std::unique_ptr<WaveCache> m_waves;
    // Only on a silent output: the pace, and a buffer for the frames it makes us drop.
    std::unique_ptr<RealTimePace> m_pace;
    std::vector<float> m_dropped;

    std::unique_ptr<fluid_player_t, PlayerDeleter> m_player;
    int m_divisionTicks = 1;
    // Written on the audio thread after each buffer; the end is 0 until the player has read
    // the file, then read once, since finding it walks every event of the piece.
    std::atomic<int> m_playerTick{0};
    std::atomic<int> m_playerEndTick{0};
    WaveVoice m_voice;
    std::atomic<float> m_musicGain{1.0f};
    std::atomic<float> m_effectsGain{1.0f};
    std::atomic<bool> m_muted{false};
    std::atomic<float> m_lastPeak{0.0f};
};

} // namespace sound
