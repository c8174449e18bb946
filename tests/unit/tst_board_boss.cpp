/*
 * Tests of the boss's turn set the board game's globals (effects, clock, boss position, work
 * field, stage through the scene) and call BossTurn or one of its helpers. A BoardSession supplies
 * the board window and a fake audio engine, and the tests count each wave played as one boss step.
 * A ScriptedPlayer collects the lines spoken during the turn, and its before hook can look at the
 * window at each wait.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "platform/Random.h"
#include "support/BoardSession.h"
#include "support/ScriptedPlayer.h"

#include <QtTest>

using namespace QVN;

// The boss's turn: his steps by stage and effect, the work he lays, the announcements that
// slow him, his meeting and the secretary.
class BoardBossTest : public QObject {
    Q_OBJECT
private slots:
    void bossStepsByStageAndEffects_data();
    void bossStepsByStageAndEffects();
    void bossLaysWorkOnlyOnEmptyCells();
    void bossStepFixtures_data();
    void bossStepFixtures();
    void publicAddressSlowsTheBossOnUpperStages_data();
    void publicAddressSlowsTheBossOnUpperStages();
    void meetingTakesTheBossAwayFromThreeOClock_data();
    void meetingTakesTheBossAwayFromThreeOClock();
    void secretaryStandsOnTheCellAfterTheBoss_data();
    void secretaryStandsOnTheCellAfterTheBoss();
    void todaysScheduleSlowsTheBossAndBringsTheSecretary();
};

// Worked from the rows: stage 4 gives 4 steps, a pay cut makes 3, adding the address makes 2, and
// the schedule with a pay cut makes 1. The address leaves stage 2 at 2 and the schedule leaves
// stage 1 at 2. Stage 0 with a pay cut stays at 1, and the player's own +1 does not change the
// boss.
void BoardBossTest::bossStepsByStageAndEffects_data() {
    QTest::addColumn<double>("stage");
    QTest::addColumn<int>("payroll");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("steps");
    QTest::newRow("stage 0") << 0.0 << 0 << 0 << 1;
    QTest::newRow("stage 0, pay cut") << 0.0 << int(kMoveSlowBoss) << 0 << 1;
    QTest::newRow("stage 1") << 1.0 << 0 << 0 << 2;
    QTest::newRow("stage 2, pay cut") << 2.0 << int(kMoveSlowBoss) << 0 << 1;
    QTest::newRow("stage 2, address") << 2.0 << 0 << int(kMovePublicAddress) << 2;
    QTest::newRow("stage 1, schedule") << 1.0 << 0 << int(kMoveBossWithSecretary) << 2;
    QTest::newRow("stage 3") << 3.0 << 0 << 0 << 3;
    QTest::newRow("stage 3, pay cut") << 3.0 << int(kMoveSlowBoss) << 0 << 2;
    QTest::newRow("stage 3, address") << 3.0 << 0 << int(kMovePublicAddress) << 2;
    QTest::newRow("stage 3, pay cut and address")
        << 3.0 << int(kMoveSlowBoss) << int(kMovePublicAddress) << 1;
    QTest::newRow("stage 4") << 4.0 << 0 << 0 << 4;
    QTest::newRow("stage 4, pay cut") << 4.0 << int(kMoveSlowBoss) << 0 << 3;
    QTest::newRow("stage 4, pay cut and address")
        << 4.0 << int(kMoveSlowBoss) << int(kMovePublicAddress) << 2;
    QTest::newRow("stage 4, schedule")
        << 4.0 << int(kMoveSlowBoss) << int(kMoveBossWithSecretary) << 1;
    QTest::newRow("stage 4, player's +1") << 4.0 << 0 << int(kMovePlayerPlusOne) << 4;
}

void BoardBossTest::bossStepsByStageAndEffects() {
    QFETCH(double, stage);
    QFETCH(int, payroll);
    QFETCH(int, active);
    QFETCH(int, steps);
    PayrollEffect = Int16(payroll);
    ActiveEffect = Int16(active);
    QCOMPARE(bossStepCount(stage), steps);
}

void BoardBossTest::bossLaysWorkOnlyOnEmptyCells() {
    BoardSession session(QStringLiteral("4"));
    SetUpWorkGame();
    session.audio.wavesPlayed.clear();
    for (int turn = 0; turn < 15; ++turn) {
        const Int16 workBefore = WorkLeft;
        const QPoint bossBefore(BossX, BossY);
        const qsizetype wavesBefore = session.audio.wavesPlayed.size();
        BossTurn();
        const QStringList waves = session.audio.wavesPlayed.mid(wavesBefore);
        QCOMPARE(waves.size(), 4);
        QCOMPARE(waves.count("wkgwv1.wav") + waves.count("wkgwv2.wav"), 4);
        QCOMPARE(WorkLeft - workBefore, waves.count("wkgwv1.wav"));
        QCOMPARE(workOnBoard(), int(WorkLeft));
        QVERIFY(onBoard(BossX, BossY));
        QVERIFY((QPoint(BossX, BossY) - bossBefore).manhattanLength() <= 4);
        QCOMPARE(session.window().g_jyousi[0]->pos(), cellPosition(BossX, BossY));
        QCOMPARE(session.window().lblWho[1]->text(), QStringLiteral("（社長）"));
        QVERIFY(session.window().lblDice[0]->pixmap().isNull());
    }
}

// Each turn is one step. If any neighbour is free he moves there and lays work, playing
// wkgwv1.wav, as the bottom-right row with one free way shows. Only when all four neighbours hold
// work does he step onto one, with wkgwv2.wav and no work added.
void BoardBossTest::bossStepFixtures_data() {
    QTest::addColumn<QPoint>("boss");
    QTest::addColumn<QList<QPoint>>("work");
    QTest::addColumn<QString>("wave");
    QTest::addColumn<int>("workAdded");
    QTest::newRow("surrounded by work")
        << QPoint(5, 5) << QList<QPoint>{{4, 5}, {6, 5}, {5, 4}, {5, 6}} << "wkgwv2.wav" << 0;
    QTest::newRow("in the corner") << QPoint(0, 0) << QList<QPoint>{} << "wkgwv1.wav" << 1;
    QTest::newRow("bottom-right, one way free")
        << QPoint(24, 9) << QList<QPoint>{{23, 9}} << "wkgwv1.wav" << 1;
}

void BoardBossTest::bossStepFixtures() {
    QFETCH(QPoint, boss);
    QFETCH(QList<QPoint>, work);
    QFETCH(QString, wave);
    QFETCH(int, workAdded);
    BoardSession session;
    SetUpWorkGame();
    // Twenty seeds, so a random pick among the neighbours cannot pass by luck. Each run starts
    // from an emptied board and the same boss cell, and whichever case applies, the cell he ends
    // on must hold work.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::seedRandom(seed);
        emptyBoard();
        layWorkOn(work);
        BossX = Int16(boss.x());
        BossY = Int16(boss.y());
        session.audio.wavesPlayed.clear();
        BossTurn();
        QCOMPARE(session.audio.wavesPlayed, QStringList{wave});
        QCOMPARE(int(WorkLeft), int(work.size()) + workAdded);
        QCOMPARE((QPoint(BossX, BossY) - boss).manhattanLength(), 1);
        QVERIFY(onBoard(BossX, BossY));
        QCOMPARE(int(WorkField[BossX][BossY]), 1);
    }
}

// With the address, stage 3 takes 2 steps and stage 4 takes 3, one fewer than plain. Stage 2 plays
// no address, and its row has an empty title.
void BoardBossTest::publicAddressSlowsTheBossOnUpperStages_data() {
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("steps");
    QTest::newRow("stage 3") << "3"
                             << "取締役" << 2;
    QTest::newRow("stage 4") << "4"
                             << "社長" << 3;
    QTest::newRow("stage 2: no address") << "2"
                                         << "" << 2;
}

void BoardBossTest::publicAddressSlowsTheBossOnUpperStages() {
    QFETCH(QString, sceneId);
    QFETCH(QString, title);
    QFETCH(int, steps);
    BoardSession session(sceneId);
    SetUpWorkGame();
    ActiveEffect = kMovePublicAddress;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    QSet<QString> announcements;
    constexpr int kTurns = 8;
    for (int turn = 0; turn < kTurns; ++turn) {
        session.audio.wavesPlayed.clear();
        player.messages.clear();
        BossTurn();
        QCOMPARE(session.audio.wavesPlayed.size(), steps);
        if (title.isEmpty()) {
            QVERIFY(player.messages.isEmpty());
            continue;
        }
        // Each turn speaks two lines: a random announcement naming the title, then a fixed line
        // with the title as speaker.
        QCOMPARE(player.messages.size(), 2);
        announcements << player.messages[0];
        QCOMPARE(player.messages[1], speech(title, QStringLiteral("がく。")));
    }
    if (title.isEmpty())
        return;
    const QString opening = QStringLiteral("ぴんぽんぱんぽ～ん。") + title + "、" + title;
    const QSet<QString> all{
        speech("ここな", opening + QStringLiteral("、やほ～。元気してる～？")),
        speech("ここな", opening + QStringLiteral("、え～と…何でもありませ～ん。")),
        speech("ここな", opening + QStringLiteral("、本日は晴天…かなぁ？")),
        speech("ここな", opening + QStringLiteral("、バー「くるる」のママさんからツケを払ってく"
                                                  "ださいとの連絡です～。"))};
    // Eight turns must show at least two different announcements, and each must be one of the four
    // built above.
    QVERIFY(announcements.size() > 1);
    QVERIFY(all.contains(announcements));
}

// At 14:30 the meeting has not begun and the boss walks his four stage-4 steps. At exactly 15:00
// he takes no step, two lines are spoken, and he is hidden after the turn but drawn again by the
// redraw tick. From 15:30 on he takes no step, says nothing and stays hidden.
void BoardBossTest::meetingTakesTheBossAwayFromThreeOClock_data() {
    QTest::addColumn<float>("clock");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("shownAfterTurn");
    QTest::addColumn<bool>("shownAfterRedraw");
    QTest::newRow("14:30") << 14.5F << 4 << QStringList{} << true << true;
    QTest::newRow("15:00") << 15.0F << 0
                           << QStringList{speech("紗良", "社長、面会のお時間です。"),
                                          speech("社長", "あ…ああ、そうか、止むを得んな…。")}
                           << false << true;
    QTest::newRow("15:30") << 15.5F << 0 << QStringList{} << false << false;
}

void BoardBossTest::meetingTakesTheBossAwayFromThreeOClock() {
    QFETCH(float, clock);
    QFETCH(int, steps);
    QFETCH(QStringList, messages);
    QFETCH(bool, shownAfterTurn);
    QFETCH(bool, shownAfterRedraw);
    BoardSession session(QStringLiteral("4"));
    SetUpWorkGame();
    WorkGame& window = session.window();
    ActiveEffect = kMoveBossToMeeting;
    ClockHour = clock;
    session.audio.wavesPlayed.clear();
    QList<QPoint> secretarySeenAt;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    // Records where the secretary picture is while the arrow label shows at each wait of the turn.
    // It presses nothing, so it returns false.
    player.before = [&](WorkGame& shown) {
        if (shown.lblYajirusi->isVisible() && !shown.tmpImage->pixmap().isNull())
            secretarySeenAt << shown.tmpImage->pos();
        return false;
    };
    BossTurn();
    QCOMPARE(session.audio.wavesPlayed.size(), steps);
    QCOMPARE(player.messages, messages);
    QCOMPARE(!window.g_jyousi[0]->pixmap().isNull(), shownAfterTurn);
    QVERIFY(window.tmpImage->pixmap().isNull());
    if (!messages.isEmpty())
        QCOMPARE(secretarySeenAt.value(0), cellPosition(BossX + 1, BossY));
    // One redraw tick, run by hand, decides whether the boss's picture comes back.
    window.Timer2_Timer();
    QCOMPARE(!window.g_jyousi[0]->pixmap().isNull(), shownAfterRedraw);
}

// The cell after the boss is the next one in row order: x + 1 on his row, or x = 0 on the next row
// after x = 24.
void BoardBossTest::secretaryStandsOnTheCellAfterTheBoss_data() {
    QTest::addColumn<QPoint>("boss");
    QTest::addColumn<QPoint>("secretary");
    QTest::newRow("mid-board") << QPoint(3, 4) << QPoint(4, 4);
    QTest::newRow("end of a row") << QPoint(24, 3) << QPoint(0, 4);
    // The last cell has no cell after it: she stands on the boss's left instead.
    QTest::newRow("last cell") << QPoint(24, 9) << QPoint(23, 9);
}

void BoardBossTest::secretaryStandsOnTheCellAfterTheBoss() {
    QFETCH(QPoint, boss);
    QFETCH(QPoint, secretary);
    BoardSession session;
    BossX = Int16(boss.x());
    BossY = Int16(boss.y());
    // showSecretary is called on its own, without SetUpWorkGame. The picture must land on the
    // expected cell and carry the same image as Hojo_Work, compared through pictureKey.
    showSecretary();
    WorkGame& window = session.window();
    QCOMPARE(window.tmpImage->pos(), cellPosition(secretary.x(), secretary.y()));
    QCOMPARE(pictureKey(window.tmpImage), pictureKey(window.Hojo_Work));
}

// At stage 4 the schedule with a pay cut leaves one step, as in the step-count rows. The secretary
// must still stand right of where the boss ends, whereas after the meeting her picture is cleared.
void BoardBossTest::todaysScheduleSlowsTheBossAndBringsTheSecretary() {
    BoardSession session(QStringLiteral("4"));
    SetUpWorkGame();
    ActiveEffect = kMoveBossWithSecretary;
    PayrollEffect = kMoveSlowBoss;
    session.audio.wavesPlayed.clear();
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    BossTurn();
    QCOMPARE(session.audio.wavesPlayed.size(), 1);
    QCOMPARE(player.messages, (QStringList{speech("紗良", "社長、そしてそのあとの予定が…"),
                                           speech("社長", "う…うん、紗良くん、手早く頼むよ。")}));
    QCOMPARE(session.window().tmpImage->pos(), cellPosition(BossX + 1, BossY));
}

QTEST_MAIN(BoardBossTest)
#include "tst_board_boss.moc"
