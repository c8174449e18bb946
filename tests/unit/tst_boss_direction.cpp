/*
 * Feeds chooseBossDirection a scripted list of draws and checks both the direction it returns and
 * how many draws it pulled. For each row, placeBoss rebuilds the board from reset state, with work
 * on the cells beside the boss in the blocked directions.
 */
#include "boardgame/BoardRules.h"
#include "state/GameState.h"

#include <QtTest>
#include <vector>

// The boss's choice of direction, from a scripted sequence of draws.
class BossDirectionTest : public QObject {
    Q_OBJECT
private slots:
    void lastFreeDirectionOfFiveDrawsWins_data();
    void lastFreeDirectionOfFiveDrawsWins();
};

namespace {

// The boss on an empty board, with work laid on the cells ahead of him in the given directions.
void placeBoss(QPoint boss, const QList<int>& blockedDirections) {
    QVN::resetGameState();
    QVN::BossX = static_cast<QVN::Int16>(boss.x());
    QVN::BossY = static_cast<QVN::Int16>(boss.y());
    for (const int direction : blockedDirections)
        QVN::WorkField[QVN::stepX(boss.x(), direction)][QVN::stepY(boss.y(), direction)] = 1;
}

} // namespace

void BossDirectionTest::lastFreeDirectionOfFiveDrawsWins_data() {
    using QVN::kDown;
    using QVN::kLeft;
    using QVN::kRight;
    using QVN::kUp;
    QTest::addColumn<QList<int>>("blocked");
    QTest::addColumn<QPoint>("boss");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("drawsUsed");
    const QPoint middle(12, 5);
    QTest::newRow("all free: the fifth draw")
        << QList<int>{} << middle << QList<int>{kRight, kDown, kDown, kDown, kUp} << int(kUp) << 5;
    QTest::newRow("a later blocked draw keeps the last free one")
        << QList<int>{kLeft} << middle << QList<int>{kDown, kRight, kLeft, kLeft, kLeft}
        << int(kRight) << 5;
    // The sixth draw, kDown, is expected to win even though all four directions are blocked.
    QTest::newRow("nothing free in five: a sixth draw decides")
        << QList<int>{kUp, kRight, kDown, kLeft} << middle
        << QList<int>{kUp, kUp, kDown, kRight, kLeft, kDown} << int(kDown) << 6;
    // The row expects the first six draws, all kUp or kLeft, to lead off the board from (0, 0). Of
    // the five fresh draws, kDown is the last that stays on it, so 5 + 1 + 5 = 11 draws are used.
    QTest::newRow("off the board: five fresh tries")
        << QList<int>{} << QPoint(0, 0)
        << QList<int>{kUp, kLeft, kUp, kLeft, kUp, kUp, kLeft, kUp, kRight, kDown, kLeft}
        << int(kDown) << 11;
}

void BossDirectionTest::lastFreeDirectionOfFiveDrawsWins() {
    QFETCH(QList<int>, blocked);
    QFETCH(QPoint, boss);
    QFETCH(QList<int>, draws);
    QFETCH(int, direction);
    QFETCH(int, drawsUsed);
    placeBoss(boss, blocked);
    int next = 0;
    // Past the end of the script the lambda returns kDown rather than failing. next counts every
    // call, so an extra draw shows up in the drawsUsed check.
    const int chosen = QVN::chooseBossDirection([&] { return draws.value(next++, QVN::kDown); });
    QCOMPARE(chosen, direction);
    QCOMPARE(next, drawsUsed);
}

QTEST_MAIN(BossDirectionTest)
#include "tst_boss_direction.moc"
