#include "sound/SdlAudioEngine.h"

#include "sound/AudioOutput.h"
#include "sound/MidiFile.h"
#include "sound/RealTimePace.h"
#include "sound/Synthesizer.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace sound {

SdlAudioEngine::SdlAudioEngine() {
    // Started only here, in the body: the worker fills members that must exist by then.
    m_started = std::async(std::launch::async, [this] { start(); }).share();
}

SdlAudioEngine::~SdlAudioEngine() {
    waitUntilReady();
    // The device goes first: no callback may run while the player and synthesiser go away.
    m_output.reset();
    m_player.reset();
}

void SdlAudioEngine::start() {
    m_output = std::make_unique<AudioOutput>(&SdlAudioEngine::fillBuffer, this);
    if (m_output->isOpen()) {
        m_synth = std::make_unique<Synthesizer>(m_output->sampleRateHz());
        m_waves = std::make_unique<WaveCache>(m_output->sampleRateHz());
        if (m_output->isSilent()) {
            m_pace = std::make_unique<RealTimePace>(m_output->sampleRateHz());
            m_dropped.resize(2 * static_cast<std::size_t>(m_output->bufferFrames()));
        }
        m_output->start();
    }
    const std::lock_guard lock(m_music);
    m_ready = true;
    if (m_waitingPiece)
        startPiece(*m_waitingPiece);
    m_waitingPiece.reset();
}

void SdlAudioEngine::waitUntilReady() const {
    m_started.wait();
}

bool SdlAudioEngine::playMidiFile(const QString& path) {
    closeMidi();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Piece piece{file.readAll()};
    const std::optional<int> division = midiDivision(piece.bytes);
    if (!division)
        return false;
    piece.divisionTicks = *division;
    const std::lock_guard lock(m_music);
    // Before the SoundFont is in, the worker starts the piece: the window asking for music is
    // shown meanwhile instead of waiting for the samples.
    if (!m_ready) {
        m_waitingPiece = std::move(piece);
        return true;
    }
    return startPiece(piece);
}

bool SdlAudioEngine::startPiece(const Piece& piece) {
    if (!m_synth)
        return false;
    m_synth->prepareFor(midiInstruments(piece.bytes));
    AudioOutput::Lock lock(*m_output);
    m_player.reset(new_fluid_player(m_synth->get()));
    if (fluid_player_add_mem(m_player.get(), piece.bytes.constData(),
                             static_cast<std::size_t>(piece.bytes.size())) != FLUID_OK ||
        fluid_player_play(m_player.get()) != FLUID_OK) {
        m_player.reset();
        return false;
    }
    m_divisionTicks = piece.divisionTicks;
    m_playerTick = 0;
    m_playerEndTick = 0;
    // Frames the silent output fell behind while nothing played belong to no piece: catching
    // up on them would start this one ahead of the clock for its whole length.
    if (m_pace)
        m_pace->restart();
    return true;
}

void SdlAudioEngine::closeMidi() {
    const std::lock_guard lock(m_music);
    m_waitingPiece.reset();
    if (!m_player)
        return;
    AudioOutput::Lock audio(*m_output);
    m_player.reset();
    // A deleted player leaves its notes sounding; closing the music means silence now.
    fluid_synth_all_sounds_off(m_synth->get(), -1);
}

bool SdlAudioEngine::midiPlaying() const {
    const std::lock_guard lock(m_music);
    if (m_waitingPiece)
        return true;
    // FluidSynth keeps its player going until the last notes have died away; the piece itself
    // ends with its last event, and that is when it must count as stopped so that it loops.
    const int endTick = m_playerEndTick;
    return m_player && fluid_player_get_status(m_player.get()) == FLUID_PLAYER_PLAYING &&
           (endTick == 0 || m_playerTick < endTick);
}

std::int32_t SdlAudioEngine::midiPositionSixteenths() const {
    const std::lock_guard lock(m_music);
    if (!m_player)
        return 0;
    return static_cast<std::int32_t>(std::int64_t{m_playerTick} * 4 / m_divisionTicks);
}

void SdlAudioEngine::playWave(const QString& path) {
    waitUntilReady();
    if (!m_waves)
        return;
    std::shared_ptr<const Samples> samples = m_waves->get(path);
    if (!samples)
        return;
    AudioOutput::Lock lock(*m_output);
    m_voice = WaveVoice{path, std::move(samples), 0};
}

void SdlAudioEngine::setLevels(float musicGain, float effectsGain) {
    m_musicGain = musicGain;
    m_effectsGain = effectsGain;
}

void SdlAudioEngine::setMuted(bool muted) {
    m_muted = muted;
}

void SdlAudioEngine::setPaused(bool paused) {
    waitUntilReady();
    if (!m_output || !m_output->isOpen())
        return;
    if (!paused && m_pace) {
        AudioOutput::Lock lock(*m_output);
        m_pace->restart();
    }
    m_output->setPaused(paused);
}

QString SdlAudioEngine::soundingWave() const {
    waitUntilReady();
    if (!m_output || !m_output->isOpen())
        return {};
    AudioOutput::Lock lock(*m_output);
    return m_voice.sounding() ? m_voice.path : QString();
}

void SdlAudioEngine::fillBuffer(void* engine, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioEngine*>(engine);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (self.m_pace)
        self.renderAndDrop(self.m_pace->framesBehind(frames));
    auto* samples = reinterpret_cast<float*>(stream);
    self.render(samples, frames);
    // Only what reaches the device counts for the level meter, not the chunks dropped to catch up.
    float peak = 0.0f;
    for (int i = 0; i < 2 * frames; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    self.m_lastPeak = peak;
}

void SdlAudioEngine::renderAndDrop(std::int64_t frames) {
    const auto chunk = static_cast<std::int64_t>(m_dropped.size() / 2);
    for (; frames > 0; frames -= chunk)
        render(m_dropped.data(), static_cast<int>(std::min(frames, chunk)));
}

void SdlAudioEngine::render(float* stereo, int frames) {
    // Nothing to synthesise: skip FluidSynth so that waiting for the player costs no processor.
    if (m_player || fluid_synth_get_active_voice_count(m_synth->get()) > 0)
        m_synth->render(stereo, frames);
    else
        std::memset(stereo, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    const std::size_t count = 2 * static_cast<std::size_t>(frames);
    applyLevel(stereo, count, m_musicGain);
    if (m_player) {
        // The player reads the file on its first step here, and only then knows its length.
        if (m_playerEndTick == 0)
            m_playerEndTick = fluid_player_get_total_ticks(m_player.get());
        m_playerTick =
            std::min(fluid_player_get_current_tick(m_player.get()), m_playerEndTick.load());
    }
    mixWave(stereo, count);
    if (m_muted)
        std::memset(stereo, 0, sizeof(float) * count);
}

void SdlAudioEngine::applyLevel(float* stereo, std::size_t count, float gain) {
    if (gain == 1.0f)
        return;
    for (std::size_t i = 0; i < count; ++i)
        stereo[i] *= gain;
}

void SdlAudioEngine::mixWave(float* stereo, std::size_t count) {
    if (!m_voice.sounding())
        return;
    const Samples& samples = *m_voice.samples;
    const std::size_t mixed = std::min(count, samples.size() - m_voice.next);
    const float gain = m_effectsGain;
    for (std::size_t i = 0; i < mixed; ++i)
        stereo[i] = std::clamp(stereo[i] + gain * samples[m_voice.next + i], -1.0f, 1.0f);
    m_voice.next += mixed;
}

} // namespace sound
