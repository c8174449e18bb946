/*
 * Tests the easing given after lost work games: SetUpWorkGame sets CurrentAssist from the stage's
 * lost-game count, recordLostGame and forgetLostGames change that count in the settings store, and
 * assistMessage turns an assist into the opening line. BoardSession chooses the stage through the
 * scene ID, and ScriptedPlayer plays whole games to check that a lost game is counted and that
 * clearing the stage forgets it.
 */
#include "boardgame/BoardAssist.h"
#include "boardgame/BoardGame.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"
#include "platform/Pacing.h"
#include "platform/ProgramEnd.h"
#include "platform/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "support/BoardSession.h"
#include "support/ScriptedPlayer.h"

#include <QtTest>

using namespace QVN;

// The easing a player gets at a stage after losing there, and how the lost games are counted.
class BoardAssistTest : public QObject {
    Q_OBJECT
private slots:
    void eachLostGameEasesTheNextAttempt_data();
    void eachLostGameEasesTheNextAttempt();
    void lostGamesAreCountedPerStageInASectionOfTheirOwn();
    void messageSaysWhatIsEasier_data();
    void messageSaysWhatIsEasier();
    void lostGameEasesTheNextOneUntilTheStageIsCleared();
};

// A first attempt is the stage table's own; later ones are never harder than the one before.
void BoardAssistTest::eachLostGameEasesTheNextAttempt_data() {
    // stage is the scene ID; work and bossSteps are the un-eased starting work and boss step count
    // the test expects for that stage.
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("bossSteps");
    for (const auto& [stage, work, bossSteps] :
         {std::tuple{0, 20, 1}, {1, 20, 2}, {2, 40, 2}, {3, 40, 3}, {4, 40, 4}})
        QTest::addRow("stage %d", stage) << stage << work << bossSteps;
}

void BoardAssistTest::eachLostGameEasesTheNextAttempt() {
    QFETCH(int, stage);
    QFETCH(int, work);
    QFETCH(int, bossSteps);
    BoardSession session(QString::number(stage));
    BoardAssist before;
    // Five set-ups with a loss recorded after each, so the count the checks see runs from 0
    // through 4.
    for (int lost = 0; lost <= 4; ++lost) {
        SetUpWorkGame();
        const BoardAssist assist = CurrentAssist;
        QCOMPARE(assist.eases(), lost > 0);
        QVERIFY(assist.fewerPieces >= before.fewerPieces);
        QVERIFY(assist.extraHours >= before.extraHours);
        QVERIFY(assist.slowerBoss >= before.slowerBoss);
        // Each assist field is checked against its effect: less starting work, a closing time
        // later than 17, and fewer boss steps but never below one, as in max(2 - 2, 1) = 1.
        QCOMPARE(int(WorkLeft), work - assist.fewerPieces);
        QCOMPARE(workGameWindow().Label4->text(), closingText(Int16(17 + assist.extraHours)));
        QCOMPARE(bossStepCount(stage), std::max(bossSteps - assist.slowerBoss, 1));
        before = assist;
        // Recorded after the checks, so the next round sees one more loss.
        recordLostGame(stage);
    }
}

void BoardAssistTest::lostGamesAreCountedPerStageInASectionOfTheirOwn() {
    BoardSession session(QStringLiteral("3"));
    recordLostGame(3.0);
    recordLostGame(3.0);
    recordLostGame(1.0);
    // recordLostGame takes a double; 2.5 names no stage, so it neither counts nor writes a key.
    recordLostGame(2.5); // no such stage: nothing kept
    QCOMPARE(lostGamesAt(3.0), 2);
    QCOMPARE(lostGamesAt(1.0), 1);
    QCOMPARE(lostGamesAt(0.0), 0);
    QCOMPARE(lostGamesAt(2.5), 0);
    // Counting losses leaves the scene ID stored by the session untouched.
    QCOMPARE(readKey(Key::SceneID), QStringLiteral("3"));

    forgetLostGames(3.0);
    QCOMPARE(lostGamesAt(3.0), 0);
    QCOMPARE(lostGamesAt(1.0), 1);

    platform::flushSettings();
    QSettings stored(platform::settingsFilePath(kSettingsApp), QSettings::IniFormat);
    // After stage 3 is forgotten only stage 1's count is left in the file, beside the scene ID,
    // under a BoardAssist key named by the stage number.
    QCOMPARE(stored.allKeys(), (QStringList{QStringLiteral("BoardAssist/LostGames1"),
                                            QStringLiteral("Quorvin/SceneID")}));
}

void BoardAssistTest::messageSaysWhatIsEasier_data() {
    QTest::addColumn<int>("fewerPieces");
    QTest::addColumn<int>("extraHours");
    QTest::addColumn<int>("slowerBoss");
    QTest::addColumn<QString>("message");
    QTest::newRow("fewer pieces") << 4 << 0 << 0
                                  << speech("小夏", "今日は書類が少なめだよ。がんばろうね！");
    QTest::newRow("all three") << 20 << 2 << 1
                               << speech("小夏", "今日は書類が少なめだよ。"
                                                 "終業も２時間遅くていいって。"
                                                 "社長は会議続きで、あまり動けないみたい。"
                                                 "がんばろうね！");
}

void BoardAssistTest::messageSaysWhatIsEasier() {
    QFETCH(int, fewerPieces);
    QFETCH(int, extraHours);
    QFETCH(int, slowerBoss);
    QFETCH(QString, message);
    // Set first, since the expected text names the boss by this title.
    BossTitle = QStringLiteral("社長");
    QCOMPARE(assistMessage({Int16(fewerPieces), Int16(extraHours), Int16(slowerBoss)}), message);
}

// Lost once, the stage's next game says that the day is easier and is; cleared, it is the
// stage table's again.
void BoardAssistTest::lostGameEasesTheNextOneUntilTheStageIsCleared() {
    BoardSession session(QStringLiteral("1"));
    {
        ScriptedPlayer scripted;
        scripted.boardGame().setGoal(BoardGamePlayer::Goal::Lose);
        // A lost game ends the program through the game-over screen, so the call is expected to
        // throw ProgramEnded.
        QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, PlayWorkGame());
    }
    // Windows left behind by the thrown game are closed so the second game starts afresh.
    BoardSession::closeWindows();
    QCOMPARE(lostGamesAt(1.0), 1);

    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    int startingWork = 0;
    player.before = [&](WorkGame&) {
        // Keeps only the first value seen, taken before any work is done.
        startingWork = startingWork ? startingWork : WorkLeft;
        return false;
    };
    PlayWorkGame();

    QCOMPARE(player.messages.first(), assistMessage(assistFor(1.0, 1)));
    QCOMPARE(startingWork, 20 - assistFor(1.0, 1).fewerPieces);
    // Clearing the stage forgets its lost games, so a further set-up is back to the stage table's
    // values.
    QCOMPARE(lostGamesAt(1.0), 0);
    SetUpWorkGame();
    QVERIFY(!CurrentAssist.eases());
}

QTEST_MAIN(BoardAssistTest)
#include "tst_board_assist.moc"
