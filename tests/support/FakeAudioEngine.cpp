/*
 * Stands in for the sound layer and records each request. Starting a MIDI piece marks it playing
 * at position 0 and remembers its file name without the directory.
 */
#include "support/FakeAudioEngine.h"

#include <QFileInfo>

FakeAudioEngine& FakeAudioEngine::install() {
    auto engine = std::make_unique<FakeAudioEngine>();
    // The reference is taken before the unique_ptr hands ownership to the sound layer; the object
    // itself stays put.
    FakeAudioEngine& reference = *engine;
    sound::installEngine(std::move(engine));
    return reference;
}

bool FakeAudioEngine::playMidiFile(const QString& path) {
    openMidi = QFileInfo(path).fileName();
    midiPlayed << openMidi;
    m_playing = true;
    m_position = 0;
    return true;
}

void FakeAudioEngine::closeMidi() {
    openMidi.clear();
    m_playing = false;
    m_position = 0;
}

void FakeAudioEngine::playWave(const QString& path) {
    wavesPlayed << QFileInfo(path).fileName();
}

std::int32_t FakeAudioEngine::midiPositionSixteenths() const {
    const std::int32_t position = m_position;
    // Each read returns the position, then advances it by the step. With a step of 4, reads give
    // 0, 4, 8. mutable lets the const read move it on.
    m_position += m_stepPerRead;
    return position;
}
