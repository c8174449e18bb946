/*
 * Sets up the work board for each stage through BoardSession and SetUpWorkGame, and checks the
 * globals and labels it resets. It also covers scene ids outside the stage table, the keyboard's
 * effect on the turn controls, and the close box. Each test builds its own BoardSession, which
 * supplies the window and the audio record checked here.
 */
#include "boardgame/BoardGame.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "platform/Pacing.h"
#include "platform/ProgramEnd.h"
#include "support/BoardSession.h"
#include "support/ScriptedPlayer.h"

#include <QtTest>

using namespace QVN;

// The board window: set-up by stage, a stage outside the table, its keys and its close box.
class BoardSetUpTest : public QObject {
    Q_OBJECT
private slots:
    void stageSetUp_data();
    void stageSetUp();
    void stageOutsideTheTableIsClearedAtOnce_data();
    void stageOutsideTheTableIsClearedAtOnce();
    void keysSetTheTurnControls_data();
    void keysSetTheTurnControls();
    void playerCloseEndsTheProgram();
};

void BoardSetUpTest::stageSetUp_data() {
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<QString>("pibbsMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("slot1");
    QTest::addColumn<int>("slot2");
    QTest::addColumn<QPoint>("boss");
    // The stage id picks the boss title, the work laid, and which friend slots open (-1 closed, 0
    // open). Each stage starts the boss at (0, 5).
    QTest::newRow("stage 0") << "0"
                             << ""
                             << "係長" << 20 << -1 << -1 << QPoint(0, 5);
    QTest::newRow("stage 1") << "1"
                             << ""
                             << "課長" << 20 << 0 << -1 << QPoint(0, 5);
    QTest::newRow("stage 2") << "2"
                             << ""
                             << "部長" << 40 << 0 << -1 << QPoint(0, 5);
    QTest::newRow("stage 3") << "3"
                             << ""
                             << "取締役" << 40 << 0 << 0 << QPoint(0, 5);
    QTest::newRow("stage 4") << "4"
                             << ""
                             << "社長" << 40 << 0 << 0 << QPoint(0, 5);
    // "3.0" is read as stage 3.
    QTest::newRow("stage 3.0") << "3.0"
                               << ""
                               << "取締役" << 40 << 0 << 0 << QPoint(0, 5);
    // Only the uppercase "ON" row differs from its stage: it lays a single piece and starts the
    // boss at (15, 5). Lowercase "on" changes nothing.
    QTest::newRow("PibbsMode ON") << "4"
                                  << "ON"
                                  << "社長" << 1 << 0 << 0 << QPoint(15, 5);
    QTest::newRow("PibbsMode on") << "2"
                                  << "on"
                                  << "部長" << 40 << 0 << -1 << QPoint(0, 5);
}

void BoardSetUpTest::stageSetUp() {
    QFETCH(QString, sceneId);
    QFETCH(QString, pibbsMode);
    QFETCH(QString, title);
    QFETCH(int, work);
    QFETCH(int, slot1);
    QFETCH(int, slot2);
    QFETCH(QPoint, boss);
    BoardSession session(sceneId, pibbsMode);
    PlayerFamilyName = QStringLiteral("山田");
    PlayerGivenName = QStringLiteral("太郎");
    PayrollEffect = kMovePartnerPlusTwo;
    ActiveEffect = kMoveBossToMeeting; // effects of an earlier game do not carry over

    SetUpWorkGame();
    WorkGame& window = session.window();

    QCOMPARE(BossTitle, title);
    QCOMPARE(int(WorkLeft), work);
    // The counter and a count of the board agree, so the work was really laid.
    QCOMPARE(workOnBoard(), work);
    // Column 0 is left empty on every row.
    for (int y = 0; y < kBoardRows; ++y)
        QCOMPARE(int(WorkField[0][y]), 0);
    QCOMPARE(int(FriendSlotUsed[1]), slot1);
    QCOMPARE(int(FriendSlotUsed[2]), slot2);
    QCOMPARE(QPoint(BossX, BossY), boss);
    QCOMPARE(QPoint(PlayerX, PlayerY), QPoint(24, 0));
    QCOMPARE(QPoint(PartnerX, PartnerY), QPoint(24, 9));
    QCOMPARE(int(PayrollEffect), int(kNoEffect));
    QCOMPARE(int(ActiveEffect), int(kNoEffect));
    QCOMPARE(window.lblJIKAN->text(), QStringLiteral("09:00"));
    QCOMPARE(window.Label4->text(), QStringLiteral("17:00"));
    QCOMPARE(window.Label2->text(), workLeftText(Int16(work)));
    QCOMPARE(window.lblWho[0]->text(), QStringLiteral("---"));
    QCOMPARE(window.lblWho[1]->text(), QStringLiteral("山田太郎"));
    // The two dice labels start on Dice frames 0 and 9.
    QCOMPARE(pictureKey(window.lblDice[0]), pictureKey(window.Dice[0]));
    QCOMPARE(pictureKey(window.lblDice[1]), pictureKey(window.Dice[9]));
    QCOMPARE(session.audio.midiPlayed, QStringList{QStringLiteral("WorkFire.mid")});
    QVERIFY(window.isVisible());
}

void BoardSetUpTest::stageOutsideTheTableIsClearedAtOnce_data() {
    QTest::addColumn<QString>("sceneId");
    // Ids past 4, between stages or below 0 are outside the table.
    QTest::newRow("5") << "5";
    QTest::newRow("2.5") << "2.5";
    QTest::newRow("-1") << "-1";
}

void BoardSetUpTest::stageOutsideTheTableIsClearedAtOnce() {
    QFETCH(QString, sceneId);
    BoardSession session(sceneId);
    PlayerFamilyName = QStringLiteral("山田");
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();

    // Such a stage ends as won at once: the partner's victory line uses the family name, no sound
    // effect plays, and the fanfare is the last MIDI.
    PlayWorkGame();

    QCOMPARE(
        player.messages,
        QStringList{speech(QStringLiteral("小夏"),
                           QStringLiteral("やったね！山田君！！ 時間内に仕事が終わったわ。"))});
    QVERIFY(session.audio.wavesPlayed.isEmpty());
    QCOMPARE(session.audio.midiPlayed.last(), QStringLiteral("wgfanf.mid"));
    QVERIFY(CurrentMidi.isEmpty());
    // Pending events run before the form is checked, since it is unloaded only once they have been
    // processed.
    platform::doEvents();
    QVERIFY(!SharedForm<WorkGame>::isLoaded());
}

void BoardSetUpTest::keysSetTheTurnControls_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("diceStop");
    QTest::addColumn<int>("diceStopAfter");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("advances");
    // Space stops a rolling die (DiceStop -1) on the shown DiceFace, 4 here, and advances. With
    // the die already stopped it does nothing at all.
    QTest::newRow("space while rolling") << int(Qt::Key_Space) << -1 << 4 << 0 << true;
    QTest::newRow("space before any roll") << int(Qt::Key_Space) << 0 << 0 << 0 << false;
    QTest::newRow("space at the phone mark") << int(Qt::Key_Space) << 6 << 6 << 0 << false;
    // Arrows set MoveDirection 1 to 4 in the order up, right, down, left. Return and other keys
    // only advance the message.
    QTest::newRow("up") << int(Qt::Key_Up) << 2 << 2 << 1 << true;
    QTest::newRow("right") << int(Qt::Key_Right) << 2 << 2 << 2 << true;
    QTest::newRow("down") << int(Qt::Key_Down) << 2 << 2 << 3 << true;
    QTest::newRow("left") << int(Qt::Key_Left) << 2 << 2 << 4 << true;
    QTest::newRow("return") << int(Qt::Key_Return) << 6 << 6 << 0 << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << -1 << -1 << 0 << true;
}

void BoardSetUpTest::keysSetTheTurnControls() {
    QFETCH(int, key);
    QFETCH(int, diceStop);
    QFETCH(int, diceStopAfter);
    QFETCH(int, direction);
    QFETCH(bool, advances);
    BoardSession session;
    DiceStop = Int16(diceStop);
    DiceFace = 4;
    MoveDirection = 0;
    // Cleared first so the check sees only this key's effect.
    MessageAdvanced = kFalse;
    QTest::keyClick(&session.window(), Qt::Key(key));
    QCOMPARE(int(DiceStop), diceStopAfter);
    QCOMPARE(int(MoveDirection), direction);
    QCOMPARE(MessageAdvanced != 0, advances);
}

void BoardSetUpTest::playerCloseEndsTheProgram() {
    BoardSession session;
    SetUpWorkGame();
    bool cancel = true;
    // Closing the window ends the program by throwing ProgramEnded rather than returning. The
    // music is closed before that.
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, session.window().Form_QueryUnload(cancel));
    QVERIFY(session.audio.openMidi.isEmpty());
}

QTEST_MAIN(BoardSetUpTest)
#include "tst_board_setup.moc"
