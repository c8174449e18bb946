#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class FakeAudioEngine;

// Plays the karaoke call game through its window while it also plays the song: the fake
// engine's position advances one sixteenth note at a time once the window has caught up with
// the last one. The player presses "N E X T", and at the start of each beat clicks the call
// shown in the highlighted frame, or never clicks.
class KaraokePlayer : public QObject {
    Q_OBJECT
public:
    enum class Style { FollowsHints, NeverClicks };

    // The song stops after songSixteenths (its length).
    KaraokePlayer(FakeAudioEngine& music, Style style, int songSixteenths = 600);

    // The score shown at the end ("85点"), empty until then.
    QString score() const { return m_score; }

private:
    void look();
    void playSong();
    void clickShownCall();

    FakeAudioEngine& m_music;
    Style m_style;
    int m_songSixteenths;
    QTimer m_timer;
    int m_position = 0;
    int m_settled = 0;
    QString m_score;
};
