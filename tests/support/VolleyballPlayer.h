#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class FakeAudioEngine;

class VBallGame;

// Plays the rooftop ball game through its window: presses "O K" after the rules and moves the
// hand with the arrow keys, either under each ball so that it goes to a colleague other than
// the one who tossed it, or away from every ball. The fanfare at the end is short: it finishes as
// soon as the player hears it.
class VolleyballPlayer : public QObject {
    Q_OBJECT
public:
    enum class Aim { GoodTosses, Misses };

    VolleyballPlayer(FakeAudioEngine& music, Aim aim);

    // What happens when the fanfare starts; by default it finishes at once.
    std::function<void()> onFanfare;

private:
    void look();
    void steer(VBallGame& window, int ballX);
    // The hand's side step (+1 right, -1 left, 0 still) that puts the ball in a toss zone.
    int stepForGoodToss(int ballX, int handX) const;
    int stepForMiss(int ballX, int handX) const;
    void hold(VBallGame& window, int step);

    FakeAudioEngine& m_music;
    Aim m_aim;
    QTimer m_timer;
    int m_held = 0;
    int m_tosser = 0;
};
