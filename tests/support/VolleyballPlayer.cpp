#include "support/VolleyballPlayer.h"

#include "minigames/volleyball/VBallGame.h"
#include "platform/Screen.h"
#include "support/FakeAudioEngine.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <cstdlib>

namespace {

constexpr int GlanceMs = 5;

struct Zone {
    int target;
    int low;  // ball x minus hand x, inclusive
    int high; // exclusive
};
// Where the ball must meet the hand to go to each colleague, with room for a step either way.
constexpr std::array<Zone, 3> kZones{
    {{1, -1000 + 150, 200 - 150}, {2, 200 + 150, 800 - 150}, {3, 800 + 150, 2000 - 150}}};
constexpr int kHandMin = 0;
constexpr int kHandMax = 7000;

int twips(int pixels) {
    return platform::pixelsToTwips(pixels);
}

} // namespace

VolleyballPlayer::VolleyballPlayer(FakeAudioEngine& music, Aim aim)
    : onFanfare([&music] { music.finishPiece(); }), m_music(music), m_aim(aim) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &VolleyballPlayer::look);
    m_timer.start();
}

void VolleyballPlayer::look() {
    const bool shown =
        SharedForm<VBallGame>::isLoaded() && SharedForm<VBallGame>::get().isVisible();
    // Every pass of the event loop while the game is shown; a glance now and then before: a
    // zero timer through the whole story would keep a core busy for nothing.
    m_timer.setInterval(shown ? 0 : GlanceMs);
    if (!shown)
        return;
    VBallGame& window = SharedForm<VBallGame>::get();
    if (m_music.openMidi == QStringLiteral("wgfanf.mid") && m_music.midiPlaying()) {
        onFanfare();
        return;
    }
    if (window.Command1->isVisible()) {
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        return;
    }
    if (window.imgBall[1]->isVisible()) {
        // The small ball flies to a colleague; he is the next one to toss.
        m_tosser = twips(window.imgBall[1]->x()) / 3000 + 1;
        hold(window, 0);
        return;
    }
    if (window.imgBall[0]->isVisible())
        steer(window, twips(window.imgBall[0]->x()));
}

void VolleyballPlayer::steer(VBallGame& window, int ballX) {
    const int handX = twips(window.imgHand->x());
    hold(window,
         m_aim == Aim::GoodTosses ? stepForGoodToss(ballX, handX) : stepForMiss(ballX, handX));
}

int VolleyballPlayer::stepForGoodToss(int ballX, int handX) const {
    // The nearest hand position among the zones that do not return the ball to its tosser.
    int bestHand = handX;
    int bestDistance = -1;
    for (const Zone& zone : kZones) {
        if (zone.target == m_tosser)
            continue;
        const int lowHand = std::max(ballX - zone.high, kHandMin);
        const int highHand = std::min(ballX - zone.low, kHandMax);
        if (lowHand > highHand)
            continue;
        const int hand = std::clamp(handX, lowHand, highHand);
        if (bestDistance < 0 || std::abs(hand - handX) < bestDistance) {
            bestDistance = std::abs(hand - handX);
            bestHand = hand;
        }
    }
    if (bestHand > handX)
        return 1;
    return bestHand < handX ? -1 : 0;
}

int VolleyballPlayer::stepForMiss(int ballX, int handX) const {
    const bool clear = ballX - handX <= -1000 - 150 || ballX - handX >= 2000 + 150;
    if (clear)
        return 0;
    return ballX >= 3500 ? -1 : 1;
}

void VolleyballPlayer::hold(VBallGame& window, int step) {
    if (step == m_held)
        return;
    if (m_held != 0)
        QTest::keyRelease(&window, m_held > 0 ? Qt::Key_Right : Qt::Key_Left);
    if (step != 0)
        QTest::keyPress(&window, step > 0 ? Qt::Key_Right : Qt::Key_Left);
    m_held = step;
}
