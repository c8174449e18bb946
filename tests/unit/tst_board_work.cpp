/*
 * Checks the board's day and work rules with globals set directly. It covers the clock, closing
 * and work-left labels that UpdateClock writes, the loss rule after closing time, and the shredder
 * and fax sweeps that clear a three-wide band. The band tests call shredderRow and faxColumn on a
 * bare WorkField, then run the sweeps on a set-up board to see exactly the chosen band cleared.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"
#include "support/BoardSession.h"

#include <QtTest>

using namespace QVN;

// The work on the board and the day: the counters, losing after closing time, and the sweeps
// that clear a band of work.
class BoardWorkTest : public QObject {
    Q_OBJECT
private slots:
    void countersShowClockClosingAndWorkLeft_data();
    void countersShowClockClosingAndWorkLeft();
    void moreThanThreePiecesAfterClosingLose_data();
    void moreThanThreePiecesAfterClosingLose();
    void sweepBandsPreferUpperAndLeftmostOnTies_data();
    void sweepBandsPreferUpperAndLeftmostOnTies();
    void sweepsTakeExactlyTheBestBand_data();
    void sweepsTakeExactlyTheBestBand();
};

void BoardWorkTest::countersShowClockClosingAndWorkLeft_data() {
    QTest::addColumn<float>("clock");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("workLeft");
    QTest::addColumn<QStringList>("shown");
    // ClockHour holds fractional hours, so 13.5 shows as 13:30. Work left is padded to three
    // digits, so 7 shows as 007.
    QTest::newRow("start") << 9.0F << 17 << 20 << QStringList{"09:00", "17:00", "020"};
    QTest::newRow("half past") << 13.5F << 17 << 7 << QStringList{"13:30", "17:00", "007"};
    QTest::newRow("overtime") << 20.5F << 20 << 108 << QStringList{"20:30", "20:00", "108"};
    QTest::newRow("empty board") << 17.5F << 17 << 0 << QStringList{"17:30", "17:00", "000"};
}

void BoardWorkTest::countersShowClockClosingAndWorkLeft() {
    QFETCH(float, clock);
    QFETCH(int, closing);
    QFETCH(int, workLeft);
    QFETCH(QStringList, shown);
    BoardSession session;
    ClockHour = clock;
    ClosingHour = Int16(closing);
    WorkLeft = Int16(workLeft);
    UpdateClock();
    WorkGame& window = session.window();
    QCOMPARE((QStringList{window.lblJIKAN->text(), window.Label4->text(), window.Label2->text()}),
             shown);
}

void BoardWorkTest::moreThanThreePiecesAfterClosingLose_data() {
    QTest::addColumn<float>("clock");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("workLeft");
    QTest::addColumn<bool>("lost");
    // Losing needs both the clock past ClosingHour and more than three pieces left. At 17.5, four
    // pieces lose and three do not, while 30 pieces at 18.0 still stand because overtime runs to
    // 20.
    QTest::newRow("four left after closing") << 17.5F << 17 << 4 << true;
    QTest::newRow("three left after closing") << 17.5F << 17 << 3 << false;
    QTest::newRow("one left after closing") << 17.5F << 17 << 1 << false;
    QTest::newRow("none left in time") << 12.0F << 17 << 0 << false;
    QTest::newRow("overtime still on") << 18.0F << 20 << 30 << false;
    QTest::newRow("four left after overtime") << 20.5F << 20 << 4 << true;
}

void BoardWorkTest::moreThanThreePiecesAfterClosingLose() {
    QFETCH(float, clock);
    QFETCH(int, closing);
    QFETCH(int, workLeft);
    QFETCH(bool, lost);
    ClockHour = clock;
    ClosingHour = Int16(closing);
    WorkLeft = Int16(workLeft);
    QCOMPARE(workGameLost(), lost);
}

void BoardWorkTest::sweepBandsPreferUpperAndLeftmostOnTies_data() {
    QTest::addColumn<QList<QPoint>>("work");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // The returned index is the centre of a three-row or three-column band, with ties going to the
    // smaller index. An empty board ties everywhere and gives 1, the first centre.
    QTest::newRow("empty board") << QList<QPoint>{} << 1 << 1;
    // Cells at x 5 and 6 both fall in columns 4 to 6, so centre 5 is the only column band with
    // two. The row bands tie at one each, and the upper one, centre 1, wins.
    QTest::newRow("top and bottom tie") << QList<QPoint>{{5, 0}, {6, 9}} << 1 << 5;
    // Column 12 fills the bands centred on 11, 12 and 13 alike, and 11 is the leftmost. Rows 3 to
    // 5 fit only centre 4.
    QTest::newRow("one column of three") << QList<QPoint>{{12, 3}, {12, 4}, {12, 5}} << 4 << 11;
    // Three cells in row 9 beat the two in rows 0 and 1, giving centre 8. Columns 0 to 2 hold
    // three against two at the right edge, giving centre 1.
    QTest::newRow("edges") << QList<QPoint>{{0, 9}, {1, 9}, {2, 9}, {24, 0}, {24, 1}} << 8 << 1;
    // The lone cell at (0, 0) scores first, but centre 8 (rows 7 to 9) and centre 21 (columns 20
    // to 22) hold three each and replace it.
    QTest::newRow("strictly best wins late")
        << QList<QPoint>{{0, 0}, {20, 8}, {21, 8}, {22, 9}} << 8 << 21;
}

void BoardWorkTest::sweepBandsPreferUpperAndLeftmostOnTies() {
    QFETCH(QList<QPoint>, work);
    QFETCH(int, row);
    QFETCH(int, column);
    // Reset so only the listed cells hold work.
    WorkField = {};
    for (const QPoint& cell : work)
        WorkField[cell.x()][cell.y()] = 1;
    QCOMPARE(shredderRow(), row);
    QCOMPARE(faxColumn(), column);
}

void BoardWorkTest::sweepsTakeExactlyTheBestBand_data() {
    QTest::addColumn<bool>("fax");
    QTest::addColumn<QList<QPoint>>("band");
    QTest::addColumn<QList<QPoint>>("strays");
    QTest::newRow("shredder") << false
                              << QList<QPoint>{{0, 3}, {5, 4}, {6, 4}, {7, 5}, {24, 3}, {13, 5}}
                              << QList<QPoint>{{0, 0}, {24, 9}, {10, 8}};
    QTest::newRow("fax") << true << QList<QPoint>{{19, 0}, {20, 0}, {21, 9}, {20, 5}, {19, 4}}
                         << QList<QPoint>{{0, 0}, {5, 9}, {24, 4}};
}

void BoardWorkTest::sweepsTakeExactlyTheBestBand() {
    QFETCH(bool, fax);
    QFETCH(QList<QPoint>, band);
    QFETCH(QList<QPoint>, strays);
    BoardSession session;
    SetUpWorkGame();
    emptyBoard();
    layWorkOn(band + strays);
    // Cleared after set-up so only sounds from the sweep are counted.
    session.audio.wavesPlayed.clear();
    fax ? faxSweep() : shredderSweep();
    QCOMPARE(int(WorkLeft), int(strays.size()));
    // One sound per cleared piece, so the count also shows that nothing else was removed.
    QCOMPARE(session.audio.wavesPlayed, QStringList(band.size(), QStringLiteral("wkgwv5.wav")));
    for (const QPoint& cell : strays)
        QCOMPARE(int(WorkField[cell.x()][cell.y()]), 1);
    QCOMPARE(session.window().Label2->text(), workLeftText(Int16(strays.size())));
    QVERIFY(!session.window().Sumire1->isVisible());
    QVERIFY(!session.window().Sumire2->isVisible());
}

QTEST_MAIN(BoardWorkTest)
#include "tst_board_work.moc"
