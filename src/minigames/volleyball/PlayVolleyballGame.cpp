#include "minigames/MiniGames.h"

#include "minigames/volleyball/VBallGame.h"
#include "platform/Pacing.h"
#include "platform/Random.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "ui/PictureFiles.h"
#include "ui/PlayerWaits.h"
#include "ui/StoryWindows.h"

namespace QVN {
namespace {

using volleyball::kPlayer;

constexpr int kBallToPlayer = 0;
constexpr int kBallToColleague = 1;

// One frame of the ball's flight. The frames of one flight follow each other at the clock's
// pace; a pause between flights starts the clock afresh.
void drawBall(VBallGame& window, int x, int y) {
    static platform::FrameClock frames(50);
    window.moveBall(x, y);
    frames.waitForNextFrame();
}

// The ball falls to the player, who tosses it on (true) or misses it.
bool catchBall(VBallGame& window, volleyball::Rally& rally, int x, int& y) {
    y += 200;
    while (y <= 4500) {
        drawBall(window, x, y);
        y += 200;
    }
    const auto target = volleyball::tossTarget(x, HandX);
    if (target) {
        rally.toss(*target);
    } else {
        platform::pause(1000);
        rally.miss();
    }
    drawBall(window, x, y);
    return target.has_value();
}

void fallToColleague(VBallGame& window, int x, int& y) {
    do {
        y += 100;
        drawBall(window, x, y);
    } while (y <= 2000);
}

void rise(VBallGame& window, int x, int y, int step) {
    do {
        y -= step;
        drawBall(window, x, y);
    } while (y >= -500);
}

// One pass of the ball; true when it ended the game.
bool playPass(VBallGame& window, volleyball::Rally& rally) {
    const int receiver = rally.passBall();
    const bool toPlayer = receiver == kPlayer;
    const int x = toPlayer ? platform::randomBelow(5500) + 1000 : (receiver - 1) * 3000 + 1000;
    int y = toPlayer ? -500 : -200;
    window.useBall(toPlayer ? kBallToPlayer : kBallToColleague);
    drawBall(window, x, y);
    bool caught = true;
    if (toPlayer)
        caught = catchBall(window, rally, x, y);
    else
        fallToColleague(window, x, y);
    window.showCount(rally.count());
    if (caught)
        rise(window, x, y, toPlayer ? 400 : 200);
    return rally.wonWith(receiver);
}

} // namespace

void PlayVolleyballGame() {
    VBallGame& window = SharedForm<VBallGame>::get();
    TR_Midi::CloseMidi();
    ui::unloadStoryWindows();
    CurrentMidi = QStringLiteral("tkaisoku.mid");
    TR_Midi::KeepMidiPlaying();
    HandX = 3500;
    window.showBackground(ui::loadPicture(QStringLiteral("okujo2")));
    window.show();
    window.showRules(
        {QStringLiteral("【屋上でバレーボール!!ゲーム】"),
         QStringLiteral("左右の矢印キーを使って手を動かし、上手にボールをトスしてください。"),
         QStringLiteral("手とボールの位置によって、誰にトスされるかが決まります。"),
         QStringLiteral("10回連続で、うまくトスが返せればクリアです。"),
         QStringLiteral("ただし、自分にボールをトスした人に打ち返してしまうと減点になります。")});
    ui::waitForFlag(MessageAdvanced);
    window.hideRules();

    volleyball::Rally rally;
    while (!playPass(window, rally)) {
    }

    // The rooftop tune must not come back once the fanfare is over, or the wait below would
    // never end.
    CurrentMidi.clear();
    minigames::playFanfareToTheEnd();
}

void unloadVolleyballGame() {
    SharedForm<VBallGame>::Unload();
}

} // namespace QVN
