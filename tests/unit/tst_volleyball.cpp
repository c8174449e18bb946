/*
 * Tests for the volleyball mini-game. tossTarget and movedHand are checked against tables. A Rally
 * is driven through passBall, toss, miss and holder to check the count and who receives the ball
 * next. The window test sends key events and calls Timer2_Timer by hand, then reads QVN::HandX.
 * Tests that depend on random passes repeat many times and check the set or share of outcomes.
 */
#include "minigames/MiniGames.h"
#include "minigames/volleyball/VBallGame.h"
#include "minigames/volleyball/VolleyballRules.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "state/GameState.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using volleyball::HandMove;
using volleyball::Rally;

namespace {

// Passes the ball on until it comes to the player; returns the colleague who tossed it.
int passUntilPlayer(Rally& rally) {
    // tosser is updated before each pass that does not reach the player, so when passBall returns
    // kPlayer it holds the colleague who passed to the player.
    int tosser = rally.holder();
    while (rally.passBall() != volleyball::kPlayer)
        tosser = rally.holder();
    return tosser;
}

} // namespace

class VolleyballTest : public QObject {
    Q_OBJECT
private slots:
    void tossTargetFollowsTheZoneBounds_data();
    void tossTargetFollowsTheZoneBounds();
    void handStaysWithinItsLimits_data();
    void handStaysWithinItsLimits();
    void arrowKeysMoveTheHandUntilReallyReleased();
    void firstBallGoesToThePlayerAndAnyTossCounts();
    void returningToTheTosserCostsAPointButNeverBelowZero();
    void missStartsTheCountAgainFromThePlayerOrLeftOrCentre();
    void colleagueNeverPassesToHimselfAndHalfTheTimeToThePlayer();
};

void VolleyballTest::tossTargetFollowsTheZoneBounds_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("target");
    // Offsets are measured from the hand: -999 to 199 is left (1), 200 to 799 centre (2), 800 to
    // 1999 right (3). Anything outside is a miss, which value_or turns into 0.
    QTest::newRow("h-1000 misses") << -1000 << 0;
    QTest::newRow("h-999 left") << -999 << 1;
    QTest::newRow("h+199 left") << 199 << 1;
    QTest::newRow("h+200 centre") << 200 << 2;
    QTest::newRow("h+799 centre") << 799 << 2;
    QTest::newRow("h+800 right") << 800 << 3;
    QTest::newRow("h+1999 right") << 1999 << 3;
    QTest::newRow("h+2000 misses") << 2000 << 0;
}

void VolleyballTest::tossTargetFollowsTheZoneBounds() {
    QFETCH(int, offset);
    QFETCH(int, target);
    // Each offset is checked at three hand positions, so the zone bounds move with the hand.
    for (const int handX : {0, 3500, 7000})
        QCOMPARE(volleyball::tossTarget(handX + offset, handX).value_or(0), target);
}

void VolleyballTest::handStaysWithinItsLimits_data() {
    QTest::addColumn<int>("handX");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("moved");
    // Each move is 200, clamped to 0..7000; from 100 going left gives 0, not -100.
    QTest::newRow("right") << 3500 << int(HandMove::Right) << 3700;
    QTest::newRow("left") << 3500 << int(HandMove::Left) << 3300;
    QTest::newRow("still") << 3500 << int(HandMove::Still) << 3500;
    QTest::newRow("left edge") << 100 << int(HandMove::Left) << 0;
    QTest::newRow("at left edge") << 0 << int(HandMove::Left) << 0;
    QTest::newRow("right edge") << 6900 << int(HandMove::Right) << 7000;
    QTest::newRow("at right edge") << 7000 << int(HandMove::Right) << 7000;
}

void VolleyballTest::handStaysWithinItsLimits() {
    QFETCH(int, handX);
    QFETCH(int, move);
    QFETCH(int, moved);
    QCOMPARE(volleyball::movedHand(handX, HandMove(move)), moved);
}

void VolleyballTest::arrowKeysMoveTheHandUntilReallyReleased() {
    TestEnvironment environment;
    VBallGame& window = SharedForm<VBallGame>::get();
    QVN::HandX = 3500;
    QTest::keyPress(&window, Qt::Key_Right);
    // From 3500, 18 ticks of 200 already reach the 7000 limit, so 40 ticks end clamped at 7000.
    for (int tick = 0; tick < 40; ++tick)
        window.Timer2_Timer();
    QCOMPARE(QVN::HandX, QVN::Int16(7000));
    QCOMPARE(window.imgHand->x(), platform::twipsToPixels(7000));

    QTest::keyPress(&window, Qt::Key_Left);
    // A held key repeats as press and release pairs: the repeated release must not stop it.
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &repeatedRelease);
    window.Timer2_Timer();
    // One tick moving left after the repeated release: 7000 - 200 = 6800.
    QCOMPARE(QVN::HandX, QVN::Int16(6800));

    // Releasing the other arrow stops the hand all the same.
    QTest::keyRelease(&window, Qt::Key_Right);
    window.Timer2_Timer();
    // Releasing Right, the other arrow, stops the hand, so it stays at 6800.
    QCOMPARE(QVN::HandX, QVN::Int16(6800));

    // The rules' button takes the arrows through to the hand and goes on with Return.
    window.showRules({QStringLiteral("rules")});
    QTest::keyPress(window.Command1, Qt::Key_Left);
    window.Timer2_Timer();
    // An arrow pressed on the rules button still moves the hand: 6800 - 200 = 6600.
    QCOMPARE(QVN::HandX, QVN::Int16(6600));
    QTest::keyClick(window.Command1, Qt::Key_Return);
    QCOMPARE(QVN::MessageAdvanced, QVN::kTrue);
    QVN::unloadVolleyballGame();
}

void VolleyballTest::firstBallGoesToThePlayerAndAnyTossCounts() {
    for (const int target : {1, 2, 3}) {
        Rally rally;
        // The first pass goes to the player. A toss to any colleague counts 1, and the next pass
        // goes to that colleague.
        QCOMPARE(rally.passBall(), volleyball::kPlayer);
        rally.toss(target);
        QCOMPARE(rally.count(), 1);
        QCOMPARE(rally.passBall(), target);
    }
}

void VolleyballTest::returningToTheTosserCostsAPointButNeverBelowZero() {
    TestEnvironment environment;
    Rally rally;
    rally.passBall();
    rally.toss(2);
    rally.passBall();
    int tosser = passUntilPlayer(rally);
    // Picks a colleague other than the one who passed to the player, so the toss counts and the
    // count rises to 2.
    rally.toss(tosser == 1 ? 3 : 1);
    QCOMPARE(rally.count(), 2);

    rally.passBall();
    tosser = passUntilPlayer(rally);
    // Tossing back to the colleague who passed costs a point (2 to 1). Two more such tosses give 0
    // and then stay at 0.
    rally.toss(tosser);
    QCOMPARE(rally.count(), 1);
    for (int back = 0; back < 2; ++back) {
        rally.passBall();
        tosser = passUntilPlayer(rally);
        rally.toss(tosser);
    }
    QCOMPARE(rally.count(), 0);
}

void VolleyballTest::missStartsTheCountAgainFromThePlayerOrLeftOrCentre() {
    TestEnvironment environment;
    QSet<int> nextReceivers;
    // After a miss the count is 0 and the next pass goes somewhere in {0, 1, 2}, never 3. The 60
    // games must between them reach all three.
    for (int game = 0; game < 60; ++game) {
        Rally rally;
        rally.passBall();
        rally.toss(3);
        rally.passBall();
        passUntilPlayer(rally);
        rally.miss();
        QCOMPARE(rally.count(), 0);
        nextReceivers << rally.passBall();
    }
    QCOMPARE(nextReceivers, (QSet<int>{0, 1, 2}));
}

void VolleyballTest::colleagueNeverPassesToHimselfAndHalfTheTimeToThePlayer() {
    TestEnvironment environment;
    Rally rally;
    // Sets up a rally in which a colleague holds the ball before the loop starts.
    rally.passBall();
    rally.toss(1);
    rally.passBall();
    int toPlayer = 0;
    const int passes = 4000;
    for (int pass = 0; pass < passes; ++pass) {
        const int from = rally.holder();
        const int to = rally.passBall();
        QVERIFY(to != from);
        if (to == volleyball::kPlayer) {
            ++toPlayer;
            // from % 3 + 1 picks a colleague other than the passer (1 gives 2, 2 gives 3, 3 gives
            // 1). The passBall after it puts the ball back with a colleague.
            rally.toss(from % 3 + 1);
            rally.passBall();
        }
    }
    // About half of the passes must go to the player: of 4000, the count must lie within 200 of
    // 2000, that is 1801 to 2199.
    QVERIFY2(std::abs(toPlayer - passes / 2) < passes / 20, qPrintable(QString::number(toPlayer)));
}

QTEST_MAIN(VolleyballTest)
#include "tst_volleyball.moc"
