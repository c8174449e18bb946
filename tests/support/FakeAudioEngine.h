#pragma once

#include "sound/AudioEngine.h"

#include <QStringList>

// Records what the game asks of the sound: the files played, in order. A piece "plays" until
// the test ends it or it is closed.
class FakeAudioEngine final : public sound::AudioEngine {
public:
    // Installs a fresh fake engine and returns it (owned by the sound layer).
    static FakeAudioEngine& install();

    bool playMidiFile(const QString& path) override;
    void closeMidi() override;
    bool midiPlaying() const override { return m_playing; }
    std::int32_t midiPositionSixteenths() const override;
    void playWave(const QString& path) override;

    // File names (without directory) of every MIDI and wave file started, in order.
    QStringList midiPlayed;
    QStringList wavesPlayed;
    QString openMidi;

    void finishPiece() { m_playing = false; }
    void setPosition(std::int32_t sixteenths) { m_position = sixteenths; }
    // Moves the song on at every reading of its position, as a song playing meanwhile does.
    void advancePositionOnEachRead(std::int32_t sixteenths) { m_stepPerRead = sixteenths; }

private:
    bool m_playing = false;
    mutable std::int32_t m_position = 0;
    std::int32_t m_stepPerRead = 0;
};
