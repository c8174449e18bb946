/*
 * Tests of the dice on the work board, for both the player and the partner. Most set the game's
 * globals and call one rule function: the face draw, the player's range, or the modifier. The walk
 * test runs a whole turn instead, with a ScriptedPlayer's before hook pressing keys at each wait,
 * and checks prompts, sounds, end cell and pictures.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "support/BoardSession.h"
#include "support/ScriptedPlayer.h"

#include <QtTest>

using namespace QVN;

// The dice of the player and the partner, and the walk it gives them.
class BoardDiceTest : public QObject {
    Q_OBJECT
private slots:
    void diceFacesFollowTheRange_data();
    void diceFacesFollowTheRange();
    void playerDiceRangeDependsOnFriendsAndClock_data();
    void playerDiceRangeDependsOnFriendsAndClock();
    void diceModifiersAndTheirPrecedence_data();
    void diceModifiersAndTheirPrecedence();
    void walkTakesEveryStepOneArrowEach_data();
    void walkTakesEveryStepOneArrowEach();
};

// Each of the six pip faces should take 100/range of the draws and the phone mark, counted in slot
// 6, the rest. For 800, 6 × 100/800 = 0.75 leaves 0.25 = 2/8. For 1000, 0.6 leaves 0.4. For 600
// the pips take everything.
void BoardDiceTest::diceFacesFollowTheRange_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("phoneShare");
    QTest::newRow("R 600") << 600 << 0.0;
    QTest::newRow("R 800") << 800 << 2.0 / 8.0;
    QTest::newRow("R 1000") << 1000 << 4.0 / 10.0;
}

void BoardDiceTest::diceFacesFollowTheRange() {
    QFETCH(int, range);
    QFETCH(double, phoneShare);
    // The environment seeds the random source with 1, so the draws repeat from run to run. Each
    // share is checked against a 0.01 tolerance over 40000 draws.
    TestEnvironment environment;
    constexpr int kDraws = 40000;
    std::array<int, 7> counts{};
    for (int draw = 0; draw < kDraws; ++draw) {
        const Int16 face = drawDiceFace(range);
        QVERIFY(face >= 0 && face <= kPhoneMark);
        ++counts[static_cast<std::size_t>(face)];
    }
    const double pipShare = 100.0 / range;
    for (int face = 0; face < 6; ++face)
        QVERIFY2(std::abs(counts[face] / double(kDraws) - pipShare) < 0.01,
                 qPrintable(QStringLiteral("face %1: %2").arg(face).arg(counts[face])));
    QVERIFY(std::abs(counts[6] / double(kDraws) - phoneShare) < 0.01);
}

// No friend gives 600 at any hour. Slot 1 gives 800 up to 13:00 and 1000 from 13:30, and slot 2
// alone gives 1000 at 15:00. Both slots in the morning give 800. A value of -1 marks an empty
// slot.
void BoardDiceTest::playerDiceRangeDependsOnFriendsAndClock_data() {
    QTest::addColumn<int>("slot1");
    QTest::addColumn<int>("slot2");
    QTest::addColumn<float>("clock");
    QTest::addColumn<int>("range");
    QTest::newRow("no friends") << -1 << -1 << 9.0F << 600;
    QTest::newRow("no friends late") << -1 << -1 << 16.0F << 600;
    QTest::newRow("slot 1 morning") << 0 << -1 << 9.0F << 800;
    QTest::newRow("slot 1 at 13:00") << 0 << -1 << 13.0F << 800;
    QTest::newRow("slot 1 at 13:30") << 0 << -1 << 13.5F << 1000;
    QTest::newRow("slot 2 only, late") << -1 << 0 << 15.0F << 1000;
    QTest::newRow("both, morning") << 0 << 0 << 10.5F << 800;
}

void BoardDiceTest::playerDiceRangeDependsOnFriendsAndClock() {
    QFETCH(int, slot1);
    QFETCH(int, slot2);
    QFETCH(float, clock);
    QFETCH(int, range);
    FriendSlotUsed = {0, Int16(slot1), Int16(slot2)};
    ClockHour = clock;
    QCOMPARE(playerDiceRange(), range);
}

// Expected steps are for three pips: plain gives 3, the player's +1 gives 4, the partner's +2
// gives 5, and doubling gives 6. The partner's double wins over +2, ending heroine 8 doubles the
// partner, and each walker ignores the other's effects. The pictures are 9 plain, 7 for +1, 8 for
// +2 and 10 doubled.
void BoardDiceTest::diceModifiersAndTheirPrecedence_data() {
    QTest::addColumn<bool>("partner");
    QTest::addColumn<int>("payroll");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("stepsForThreePips");
    QTest::newRow("player plain") << false << 0 << 0 << 0 << 9 << 3;
    QTest::newRow("player +1") << false << 0 << int(kMovePlayerPlusOne) << 0 << 7 << 4;
    QTest::newRow("player x2") << false << 0 << int(kMovePlayerDouble) << 0 << 10 << 6;
    QTest::newRow("player ignores partner's")
        << false << int(kMovePartnerPlusTwo) << int(kMovePartnerDouble) << 8 << 9 << 3;
    QTest::newRow("partner plain") << true << 0 << 0 << 0 << 9 << 3;
    QTest::newRow("partner +2") << true << int(kMovePartnerPlusTwo) << 0 << 0 << 8 << 5;
    QTest::newRow("partner x2") << true << 0 << int(kMovePartnerDouble) << 0 << 10 << 6;
    QTest::newRow("partner x2 over +2")
        << true << int(kMovePartnerPlusTwo) << int(kMovePartnerDouble) << 0 << 10 << 6;
    QTest::newRow("partner chosen doubles") << true << 0 << 0 << 8 << 10 << 6;
    QTest::newRow("chosen over +2") << true << int(kMovePartnerPlusTwo) << 0 << 8 << 10 << 6;
    QTest::newRow("partner ignores player's") << true << 0 << int(kMovePlayerDouble) << 7 << 9 << 3;
}

void BoardDiceTest::diceModifiersAndTheirPrecedence() {
    QFETCH(bool, partner);
    QFETCH(int, payroll);
    QFETCH(int, active);
    QFETCH(int, ending);
    QFETCH(int, picture);
    QFETCH(int, stepsForThreePips);
    PayrollEffect = Int16(payroll);
    ActiveEffect = Int16(active);
    EndingHeroine = Int16(ending);
    const DiceModifier modifier = partner ? partnerDiceModifier() : playerDiceModifier();
    QCOMPARE(modifierPictureIndex(modifier), picture);
    QCOMPARE(modifiedDiceStop(2, modifier) + 1, stepsForThreePips);
}

// The walker starts in a corner, with an arrow pressed while the dice rolls (discarded), the
// two arrows that would leave the board (ignored), and then only left arrows. A piece of work
// and the other walker lie on the first cell to the left.
void BoardDiceTest::walkTakesEveryStepOneArrowEach_data() {
    QTest::addColumn<bool>("partner");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("earlyArrow");
    QTest::addColumn<QList<int>>("offBoardArrows");
    QTest::addColumn<QString>("firstPrompt");
    QTest::addColumn<QString>("plainStep");
    QTest::newRow("player") << false << QPoint(24, 0) << int(Qt::Key_Down)
                            << QList<int>{Qt::Key_Up, Qt::Key_Right} << "移動してください。"
                            << "wkgwv3.wav";
    QTest::newRow("partner") << true << QPoint(24, 9) << int(Qt::Key_Up)
                             << QList<int>{Qt::Key_Down, Qt::Key_Right} << kDicePrompt
                             << "wkgwv4.wav";
}

void BoardDiceTest::walkTakesEveryStepOneArrowEach() {
    QFETCH(bool, partner);
    QFETCH(QPoint, start);
    QFETCH(int, earlyArrow);
    QFETCH(QList<int>, offBoardArrows);
    QFETCH(QString, firstPrompt);
    QFETCH(QString, plainStep);
    BoardSession session;
    SetUpWorkGame();
    emptyBoard();
    // The work and the other walker go on the first cell left of the start, so the first step
    // lands on both.
    layWorkOn({start - QPoint(1, 0)});
    (partner ? PlayerX : PartnerX) = Int16(start.x() - 1);
    (partner ? PlayerY : PartnerY) = Int16(start.y());
    ActiveEffect =
        partner ? kMovePartnerDouble : kMovePlayerDouble; // doubled, so at least two steps
    session.audio.wavesPlayed.clear();

    bool earlyPressed = false;
    int face = -1;
    QStringList prompts;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    // At the first rolling wait it presses the early arrow, and at the next it notes the face and
    // stops the dice with Space. While walking it presses the off-board arrows first, then Left,
    // noting the prompt shown before each step.
    player.before = [&](WorkGame& window) {
        if (rolling(window) && !earlyPressed) {
            QTest::keyClick(&window, Qt::Key(earlyArrow));
            earlyPressed = true;
            return true;
        }
        if (rolling(window)) {
            face = DiceFace;
            QTest::keyClick(&window, Qt::Key_Space);
            return true;
        }
        if (!walking())
            return false;
        if (!offBoardArrows.isEmpty()) {
            QTest::keyClick(&window, Qt::Key(offBoardArrows.takeFirst()));
            return true;
        }
        prompts << window.Label3->text();
        QTest::keyClick(&window, Qt::Key_Left);
        return true;
    };
    partner ? PartnerTurn() : PlayerTurn();

    // The roll is doubled, so face f gives (f + 1) × 2 steps. For example, face 2 gives 6 steps,
    // with the first prompt followed by the countdown from 5 steps left down to 1.
    const int steps = (face + 1) * 2;
    QStringList expectedPrompts{firstPrompt};
    for (int left = steps - 1; left >= 1; --left)
        expectedPrompts << QStringLiteral("あと%1歩進めます。").arg(left);
    QCOMPARE(prompts, expectedPrompts);
    QCOMPARE(session.window().Label3->text(), QStringLiteral("あと0歩進めます。"));
    const QPoint end = partner ? QPoint(PartnerX, PartnerY) : QPoint(PlayerX, PlayerY);
    QCOMPARE(end, start - QPoint(steps, 0));
    QCOMPARE(int(DiceStop), -1);
    // WorkLeft falls to 0 once the walker crosses the cell holding the only work.
    QCOMPARE(int(WorkLeft), 0);
    // The first step, onto the cell with work, plays wkgwv5.wav, and every later step plays the
    // walker's plain wave.
    QCOMPARE(session.audio.wavesPlayed,
             QStringList{"wkgwv5.wav"} + QStringList(steps - 1, plainStep));
    // The dice label shows Dice[10], the picture index the modifier test gives for a doubled roll.
    QCOMPARE(pictureKey(session.window().lblDice[1]), pictureKey(session.window().Dice[10]));
    const auto& piece = partner ? session.window().g_kona : session.window().g_me;
    QCOMPARE(piece[0]->pos(), cellPosition(end.x(), end.y()));
}

QTEST_MAIN(BoardDiceTest)
#include "tst_board_dice.moc"
