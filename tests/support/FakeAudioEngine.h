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
    std::int32_t midiPositionSixteenths() const override { return m_position; }
    void playWave(const QString& path) override;

    // File names (without directory) of every MIDI and wave file started, in order.
    QStringList midiPlayed;
    QStringList wavesPlayed;
    QString openMidi;

    void finishPiece() { m_playing = false; }
    void setPosition(std::int32_t sixteenths) { m_position = sixteenths; }

private:
    bool m_playing = false;
    std::int32_t m_position = 0;
};
