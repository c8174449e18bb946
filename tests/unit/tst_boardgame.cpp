/*
 * Exercises the board game's procedures and its WorkGame window with Qt Test, treating the game as
 * shared global state. Each test presets globals such as WorkField, ClockHour, positions and
 * effect codes, calls one procedure, then checks globals, label texts, pixmap cache keys and the
 * sounds the fake audio engine recorded. Procedures that wait for input run under a ScriptedPlayer
 * whose `before` callback receives the window at each wait and may press keys or click.
 * BoardSession gives window-based tests isolated settings and fake sound, and unloads the window
 * afterwards. Helpers in the anonymous namespace read the board, lay work and recognise the
 * rolling and walking waits.
 */
#include "boardgame/BoardGame.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "platform/Pacing.h"
#include "platform/ProgramEnd.h"
#include "platform/Random.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "ui/ClickableLabel.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

using namespace QVN;

namespace {

// Label3 text while the dice spins. rolling() matches against it, and the partner's walk still
// shows it at its first arrow wait.
const QString kDicePrompt = QStringLiteral("ダイスをとめてください。");

// A board game session: isolated settings, fake sound, and the window closed afterwards.
struct BoardSession {
    // Members are built in declaration order, so the isolated environment exists before the fake
    // engine is installed and before the constructor body writes any settings key.
    TestEnvironment environment;
    // Reference to the installed fake engine; tests read midiPlayed, wavesPlayed and openMidi from
    // it and clear wavesPlayed to look at one step only.
    FakeAudioEngine& audio = FakeAudioEngine::install();

    // The scene id picks the stage ("0" to "4" in the tables). A null pibbsMode, the default,
    // leaves that key unwritten; any non-null value is written as given.
    explicit BoardSession(const QString& sceneId = QStringLiteral("0"),
                          const QString& pibbsMode = QString()) {
        WriteKey(Key::SceneID, sceneId);
        if (!pibbsMode.isNull())
            WriteKey(Key::PibbsMode, pibbsMode);
    }
    // Unloads the window, then processes pending events so the unload has taken effect before the
    // next test loads a fresh form.
    ~BoardSession() {
        UnloadWorkGame();
        platform::DoEvents();
    }
    WorkGame& window() { return WorkGameWindow(); }
};

// Sums every cell of WorkField. Cells hold 0 or 1 in these tests, so the sum is the number of
// pieces, which tests compare against the WorkLeft counter.
int workOnBoard() {
    int count = 0;
    for (int x = 0; x < kBoardColumns; ++x)
        for (int y = 0; y < kBoardRows; ++y)
            count += WorkField[x][y];
    return count;
}

// SetUpWorkGame lays work at random, so tests that need a known board wipe the field and the
// counter together, then redraw so the widgets match.
void emptyBoard() {
    WorkField = {};
    WorkLeft = 0;
    DrawWorkField();
}

// Goes through the game's own LayWork for each cell, so WorkLeft rises with the pieces, as the
// sweep and boss tests rely on. One redraw follows the whole list.
void layWork(const QList<QPoint>& cells) {
    for (const QPoint& cell : cells)
        LayWork(cell.x(), cell.y());
    DrawWorkField();
}

// Labels showing the same source pixmap share its cache key, so equal keys tell which picture a
// label shows; 0 stands for no pixmap at all.
qint64 pictureKey(const QLabel* image) {
    return image->pixmap().isNull() ? 0 : image->pixmap().cacheKey();
}

// Builds a message the way the game prints it: the speaker in 【】, CRLF, then the line in 「」.
// speech("A", "B") gives "【A】\r\n「B」".
QString speech(const QString& speaker, const QString& text) {
    return QStringLiteral("【") + speaker + QStringLiteral("】\r\n「") + text +
           QStringLiteral("」");
}

// True at the wait for an arrow during a walk: the dice has stopped (DiceStop 0 or more) and no
// direction is pending (-1).
bool walking() {
    return DiceStop >= 0 && MoveDirection == -1;
}

// True at the wait for Space while the dice spins: no stop yet (negative DiceStop) and the dice
// prompt shown.
bool rolling(const WorkGame& window) {
    return DiceStop < 0 && window.Label3->text() == kDicePrompt;
}

// Position of the board cell widget for (x, y); a piece drawn on that cell is expected to share
// this position.
QPoint cellPosition(int x, int y) {
    return WorkGameWindow().GField[FieldCellIndex(Int16(x), Int16(y))]->pos();
}

} // namespace

// Slots are grouped by topic. Each `_data` slot fills the table that Qt Test feeds row by row to
// the slot of the same name without the suffix.
class BoardGameTest : public QObject {
    Q_OBJECT
private slots:
    void stageSetUp_data();
    void stageSetUp();
    void stageOutsideTheTableIsClearedAtOnce_data();
    void stageOutsideTheTableIsClearedAtOnce();
    void countersShowClockClosingAndWorkLeft_data();
    void countersShowClockClosingAndWorkLeft();
    void moreThanThreePiecesAfterClosingLose_data();
    void moreThanThreePiecesAfterClosingLose();
    void keysSetTheTurnControls_data();
    void keysSetTheTurnControls();
    void playerCloseEndsTheProgram();

    void diceFacesFollowTheRange_data();
    void diceFacesFollowTheRange();
    void playerDiceRangeDependsOnFriendsAndClock_data();
    void playerDiceRangeDependsOnFriendsAndClock();
    void diceModifiersAndTheirPrecedence_data();
    void diceModifiersAndTheirPrecedence();
    void walkTakesEveryStepOneArrowEach_data();
    void walkTakesEveryStepOneArrowEach();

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

    void friendPanelOffersOpenSlotsAndDeclineRerolls_data();
    void friendPanelOffersOpenSlotsAndDeclineRerolls();
    void callingAFriendSpendsHerSlotAndOffersHerMoves();
    void specialMovesAnnounceThenAct_data();
    void specialMovesAnnounceThenAct();
    void sweepBandsPreferUpperAndLeftmostOnTies_data();
    void sweepBandsPreferUpperAndLeftmostOnTies();
    void sweepsTakeExactlyTheBestBand_data();
    void sweepsTakeExactlyTheBestBand();

    void rulesPagesShowTheirPictures();
    void rulesOpenedDuringAWalkAndTheLastArrowSteps();
    void rulesStayClosedOnceLabelIsDisabled();
};

// --- set-up, counters, end of the game, keys ------------------------------------------------

void BoardGameTest::stageSetUp_data() {
    // Slot columns use 0 for an open friend slot and -1 for one not on offer. Stages 0 and 1 start
    // with 20 pieces and stages 2 to 4 with 40; slot 1 opens from stage 1 and slot 2 from stage 3.
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<QString>("pibbsMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("slot1");
    QTest::addColumn<int>("slot2");
    QTest::addColumn<QPoint>("boss");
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
    // "3.0" reads as stage 3, so the scene id is taken as a number rather than matched as text.
    QTest::newRow("stage 3.0") << "3.0"
                               << ""
                               << "取締役" << 40 << 0 << 0 << QPoint(0, 5);
    // PibbsMode "ON" leaves one piece and starts the boss at (15, 5). The "on" row below plays as
    // a normal stage 2, so only the exact upper-case value switches it on.
    QTest::newRow("PibbsMode ON") << "4"
                                  << "ON"
                                  << "社長" << 1 << 0 << 0 << QPoint(15, 5);
    QTest::newRow("PibbsMode on") << "2"
                                  << "on"
                                  << "部長" << 40 << 0 << -1 << QPoint(0, 5);
}

void BoardGameTest::stageSetUp() {
    QFETCH(QString, sceneId);
    QFETCH(QString, pibbsMode);
    QFETCH(QString, title);
    QFETCH(int, work);
    QFETCH(int, slot1);
    QFETCH(int, slot2);
    QFETCH(QPoint, boss);
    BoardSession session(sceneId, pibbsMode);
    // Set before SetUpWorkGame because the second name label shows family and given name joined.
    PlayerFamilyName = QStringLiteral("山田");
    PlayerGivenName = QStringLiteral("太郎");
    PayrollEffect = kMovePartnerPlusTwo;
    ActiveEffect = kMoveBossToMeeting; // effects of an earlier game do not carry over

    SetUpWorkGame();
    WorkGame& window = session.window();

    QCOMPARE(BossTitle, title);
    QCOMPARE(int(WorkLeft), work);
    QCOMPARE(workOnBoard(), work);
    // Column 0 is checked on every row: set-up never lays work there.
    for (int y = 0; y < kBoardRows; ++y)
        QCOMPARE(int(WorkField[0][y]), 0);
    QCOMPARE(int(FriendSlotUsed[1]), slot1);
    QCOMPARE(int(FriendSlotUsed[2]), slot2);
    QCOMPARE(QPoint(BossX, BossY), boss);
    // The player starts at the top-right corner and the partner at the bottom-right; the tables
    // here use columns 0 to 24 and rows 0 to 9.
    QCOMPARE(QPoint(PlayerX, PlayerY), QPoint(24, 0));
    QCOMPARE(QPoint(PartnerX, PartnerY), QPoint(24, 9));
    QCOMPARE(int(PayrollEffect), int(kNoEffect));
    QCOMPARE(int(ActiveEffect), int(kNoEffect));
    QCOMPARE(window.lblJIKAN->text(), QStringLiteral("09:00"));
    QCOMPARE(window.Label4->text(), QStringLiteral("17:00"));
    QCOMPARE(window.Label2->text(), WorkLeftText(Int16(work)));
    QCOMPARE(window.lblWho[0]->text(), QStringLiteral("---"));
    QCOMPARE(window.lblWho[1]->text(), QStringLiteral("山田太郎"));
    // At set-up the two dice labels show pictures 0 and 9 of the Dice images; 9 is the plain
    // modifier picture in the precedence table below.
    QCOMPARE(pictureKey(window.lblDice[0]), pictureKey(window.Dice[0]));
    QCOMPARE(pictureKey(window.lblDice[1]), pictureKey(window.Dice[9]));
    // Exactly one MIDI has started, since the session's fake engine begins empty.
    QCOMPARE(session.audio.midiPlayed, QStringList{QStringLiteral("WorkFire.mid")});
    QVERIFY(window.isVisible());
}

void BoardGameTest::stageOutsideTheTableIsClearedAtOnce_data() {
    // Ids past stage 4, between stages or negative have no stage entry; the game ends at once as
    // won.
    QTest::addColumn<QString>("sceneId");
    QTest::newRow("5") << "5";
    QTest::newRow("2.5") << "2.5";
    QTest::newRow("-1") << "-1";
}

void BoardGameTest::stageOutsideTheTableIsClearedAtOnce() {
    QFETCH(QString, sceneId);
    BoardSession session(sceneId);
    PlayerFamilyName = QStringLiteral("山田");
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();

    // One victory line and no wave; the fanfare is the last MIDI started, the current MIDI is
    // cleared, and the window unloads once events are processed.
    PlayWorkGame();

    QCOMPARE(
        player.messages,
        QStringList{speech(QStringLiteral("小夏"),
                           QStringLiteral("やったね！山田君！！ 時間内に仕事が終わったわ。"))});
    QVERIFY(session.audio.wavesPlayed.isEmpty());
    QCOMPARE(session.audio.midiPlayed.last(), QStringLiteral("wgfanf.mid"));
    QVERIFY(CurrentMidi.isEmpty());
    platform::DoEvents();
    QVERIFY(!SharedForm<WorkGame>::IsLoaded());
}

void BoardGameTest::countersShowClockClosingAndWorkLeft_data() {
    // Clock hours are floats: 13.5 shows "13:30". Closing shows as whole hours, and WorkLeft is
    // zero-padded to three digits, so 7 shows "007" and 108 stays "108".
    QTest::addColumn<float>("clock");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("workLeft");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("start") << 9.0F << 17 << 20 << QStringList{"09:00", "17:00", "020"};
    QTest::newRow("half past") << 13.5F << 17 << 7 << QStringList{"13:30", "17:00", "007"};
    QTest::newRow("overtime") << 20.5F << 20 << 108 << QStringList{"20:30", "20:00", "108"};
    QTest::newRow("empty board") << 17.5F << 17 << 0 << QStringList{"17:30", "17:00", "000"};
}

void BoardGameTest::countersShowClockClosingAndWorkLeft() {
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

void BoardGameTest::moreThanThreePiecesAfterClosingLose_data() {
    // The rows fit this rule: lost when the clock is past ClosingHour and four or more pieces
    // remain. With 17.5 past 17, four pieces lose and three do not; at 18.0 with closing at 20,
    // thirty pieces still do not lose.
    QTest::addColumn<float>("clock");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("workLeft");
    QTest::addColumn<bool>("lost");
    QTest::newRow("four left after closing") << 17.5F << 17 << 4 << true;
    QTest::newRow("three left after closing") << 17.5F << 17 << 3 << false;
    QTest::newRow("one left after closing") << 17.5F << 17 << 1 << false;
    QTest::newRow("none left in time") << 12.0F << 17 << 0 << false;
    QTest::newRow("overtime still on") << 18.0F << 20 << 30 << false;
    QTest::newRow("four left after overtime") << 20.5F << 20 << 4 << true;
}

void BoardGameTest::moreThanThreePiecesAfterClosingLose() {
    QFETCH(float, clock);
    QFETCH(int, closing);
    QFETCH(int, workLeft);
    QFETCH(bool, lost);
    ClockHour = clock;
    ClosingHour = Int16(closing);
    WorkLeft = Int16(workLeft);
    QCOMPARE(WorkGameLost(), lost);
}

void BoardGameTest::keysSetTheTurnControls_data() {
    // DiceFace is preset to 4, so a Space that stops a spinning dice (-1) leaves DiceStop at 4.
    // Space after a stop (0, or 6 at the phone mark) changes nothing and does not advance
    // messages. Arrows set MoveDirection 1 to 4 for up, right, down and left; Return and a letter
    // only advance.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("diceStop");
    QTest::addColumn<int>("diceStopAfter");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("advances");
    QTest::newRow("space while rolling") << int(Qt::Key_Space) << -1 << 4 << 0 << true;
    QTest::newRow("space before any roll") << int(Qt::Key_Space) << 0 << 0 << 0 << false;
    QTest::newRow("space at the phone mark") << int(Qt::Key_Space) << 6 << 6 << 0 << false;
    QTest::newRow("up") << int(Qt::Key_Up) << 2 << 2 << 1 << true;
    QTest::newRow("right") << int(Qt::Key_Right) << 2 << 2 << 2 << true;
    QTest::newRow("down") << int(Qt::Key_Down) << 2 << 2 << 3 << true;
    QTest::newRow("left") << int(Qt::Key_Left) << 2 << 2 << 4 << true;
    QTest::newRow("return") << int(Qt::Key_Return) << 6 << 6 << 0 << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << -1 << -1 << 0 << true;
}

void BoardGameTest::keysSetTheTurnControls() {
    QFETCH(int, key);
    QFETCH(int, diceStop);
    QFETCH(int, diceStopAfter);
    QFETCH(int, direction);
    QFETCH(bool, advances);
    BoardSession session;
    // MoveDirection 0 and a cleared MessageAdvanced give each row a known baseline, so any change
    // comes from the one key sent to the window.
    DiceStop = Int16(diceStop);
    DiceFace = 4;
    MoveDirection = 0;
    MessageAdvanced = kFalse;
    QTest::keyClick(&session.window(), Qt::Key(key));
    QCOMPARE(int(DiceStop), diceStopAfter);
    QCOMPARE(int(MoveDirection), direction);
    QCOMPARE(MessageAdvanced != 0, advances);
}

void BoardGameTest::playerCloseEndsTheProgram() {
    BoardSession session;
    SetUpWorkGame();
    bool cancel = true;
    // Closing the window through the unload query throws ProgramEnded instead of returning, and no
    // MIDI is left open afterwards.
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, session.window().Form_QueryUnload(cancel));
    QVERIFY(session.audio.openMidi.isEmpty());
}

// --- dice and walk ---------------------------------------------------------------------------

void BoardGameTest::diceFacesFollowTheRange_data() {
    // Each of the six pip faces is expected with probability 100/range, and the phone mark takes
    // the rest: 600 gives 1/6 each and no phone, 800 gives 1/8 each and 2/8 phone, 1000 gives 1/10
    // each and 4/10 phone.
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("phoneShare");
    QTest::newRow("R 600") << 600 << 0.0;
    QTest::newRow("R 800") << 800 << 2.0 / 8.0;
    QTest::newRow("R 1000") << 1000 << 4.0 / 10.0;
}

void BoardGameTest::diceFacesFollowTheRange() {
    QFETCH(int, range);
    QFETCH(double, phoneShare);
    TestEnvironment environment;
    // With 40000 draws a share near 0.1 has a standard deviation of about 0.0015, so the 0.01
    // allowance is over six of them wide.
    constexpr int kDraws = 40000;
    std::array<int, 7> counts{};
    for (int draw = 0; draw < kDraws; ++draw) {
        const Int16 face = DrawDiceFace(range);
        // Faces run from 0 to kPhoneMark, which the counts array of seven entries must hold; the
        // check comes before the array is indexed.
        QVERIFY(face >= 0 && face <= kPhoneMark);
        ++counts[static_cast<std::size_t>(face)];
    }
    // 100 / 600 gives about 0.1667 per pip face.
    const double pipShare = 100.0 / range;
    for (int face = 0; face < 6; ++face)
        QVERIFY2(std::abs(counts[face] / double(kDraws) - pipShare) < 0.01,
                 qPrintable(QStringLiteral("face %1: %2").arg(face).arg(counts[face])));
    QVERIFY(std::abs(counts[6] / double(kDraws) - phoneShare) < 0.01);
}

void BoardGameTest::playerDiceRangeDependsOnFriendsAndClock_data() {
    // Slot values follow set-up: 0 open, -1 spent. No open slot gives 600. Slot 1 open gives 800
    // up to 13:00 and 1000 at 13:30; slot 2 alone at 15:00 gives 1000; both open in the morning
    // give 800.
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

void BoardGameTest::playerDiceRangeDependsOnFriendsAndClock() {
    QFETCH(int, slot1);
    QFETCH(int, slot2);
    QFETCH(float, clock);
    QFETCH(int, range);
    // Index 0 is unused; slots 1 and 2 are the two friend slots.
    FriendSlotUsed = {0, Int16(slot1), Int16(slot2)};
    ClockHour = clock;
    QCOMPARE(PlayerDiceRange(), range);
}

void BoardGameTest::diceModifiersAndTheirPrecedence_data() {
    // picture is the Dice image index for the modifier: 9 plain, 7 for +1, 8 for +2, 10 doubled.
    // DiceStop 2 means three pips, so with +1 the stop becomes 3 and the walk 4 steps; doubling
    // gives 6. The partner's double, and EndingHeroine 8, win over +2; each side ignores the
    // other's effects.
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

void BoardGameTest::diceModifiersAndTheirPrecedence() {
    QFETCH(bool, partner);
    QFETCH(int, payroll);
    QFETCH(int, active);
    QFETCH(int, ending);
    QFETCH(int, picture);
    QFETCH(int, stepsForThreePips);
    PayrollEffect = Int16(payroll);
    ActiveEffect = Int16(active);
    EndingHeroine = Int16(ending);
    // The player reads only his own effects and the partner only hers, so the same globals give
    // different modifiers by side.
    const DiceModifier modifier = partner ? PartnerDiceModifier() : PlayerDiceModifier();
    QCOMPARE(ModifierPictureIndex(modifier), picture);
    // Adding 1 turns the modified stop into steps, as stop 2 is three pips.
    QCOMPARE(ModifiedDiceStop(2, modifier) + 1, stepsForThreePips);
}

// The walker starts in a corner, with an arrow pressed while the dice rolls (discarded), the
// two arrows that would leave the board (ignored), and then only left arrows. A piece of work
// and the other walker lie on the first cell to the left.
void BoardGameTest::walkTakesEveryStepOneArrowEach_data() {
    // The player starts top-right, where Up and Right leave the board; the partner starts
    // bottom-right, where Down and Right do. The early arrow is pressed while the dice spins and
    // must not count as a step. Every first step lands on work and plays wkgwv5, later steps play
    // the walker's own sound.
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

void BoardGameTest::walkTakesEveryStepOneArrowEach() {
    QFETCH(bool, partner);
    QFETCH(QPoint, start);
    QFETCH(int, earlyArrow);
    QFETCH(QList<int>, offBoardArrows);
    QFETCH(QString, firstPrompt);
    QFETCH(QString, plainStep);
    BoardSession session;
    SetUpWorkGame();
    emptyBoard();
    // The single piece goes on the cell left of the start, and the other walker is placed on that
    // same cell, so the first Left passes both.
    layWork({start - QPoint(1, 0)});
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
    // The first spinning wait gets the early arrow and the second gets Space, saving the face
    // shown. At arrow waits the off-board arrows go first, one per wait, then each wait's prompt
    // is saved and Left pressed until the walk ends.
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

    // Face 2 is three pips, doubled to 6 steps: prompts are the first prompt then the counts 5
    // down to 1, and the label ends at 0.
    const int steps = (face + 1) * 2;
    QStringList expectedPrompts{firstPrompt};
    for (int left = steps - 1; left >= 1; --left)
        expectedPrompts << QStringLiteral("あと%1歩進めます。").arg(left);
    QCOMPARE(prompts, expectedPrompts);
    QCOMPARE(session.window().Label3->text(), QStringLiteral("あと0歩進めます。"));
    const QPoint end = partner ? QPoint(PartnerX, PartnerY) : QPoint(PlayerX, PlayerY);
    // Every step went left, so 6 steps from (24, 0) end at (18, 0); the off-board arrows and the
    // early arrow moved nothing.
    QCOMPARE(end, start - QPoint(steps, 0));
    QCOMPARE(int(DiceStop), -1);
    // The only piece was cleared on the first step, and DiceStop is back to -1 for the next turn.
    QCOMPARE(int(WorkLeft), 0);
    QCOMPARE(session.audio.wavesPlayed,
             QStringList{"wkgwv5.wav"} + QStringList(steps - 1, plainStep));
    // The doubled modifier shows picture 10 on the second dice label after the walk.
    QCOMPARE(pictureKey(session.window().lblDice[1]), pictureKey(session.window().Dice[10]));
    const auto& piece = partner ? session.window().g_kona : session.window().g_me;
    // Element 0 of the walker's piece labels is the one placed on the board cell.
    QCOMPARE(piece[0]->pos(), cellPosition(end.x(), end.y()));
}

// --- the boss --------------------------------------------------------------------------------

void BoardGameTest::bossStepsByStageAndEffects_data() {
    // Without effects the stage sets the steps: stage 0 one, 1 two, 3 three, 4 four. The pay cut
    // takes one off but stage 0 keeps one step; the address takes one off only from stage 3, and
    // both together take two. At stage 4 the schedule with the pay cut leaves one step. The
    // player's +1 leaves the boss alone.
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

void BoardGameTest::bossStepsByStageAndEffects() {
    QFETCH(double, stage);
    QFETCH(int, payroll);
    QFETCH(int, active);
    QFETCH(int, steps);
    PayrollEffect = Int16(payroll);
    ActiveEffect = Int16(active);
    QCOMPARE(BossStepCount(stage), steps);
}

// Stage 4 gives four steps per turn. Each step plays wkgwv1 when it lays a piece or wkgwv2 when it
// does not, so the work added equals the wkgwv1 count. Fifteen turns give the random walk room to
// meet its own pieces and the board edges.
void BoardGameTest::bossLaysWorkOnlyOnEmptyCells() {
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
        QVERIFY(OnBoard(BossX, BossY));
        // Four steps can cover a Manhattan distance of at most 4, and stepping back over a cell
        // makes it shorter.
        QVERIFY((QPoint(BossX, BossY) - bossBefore).manhattanLength() <= 4);
        QCOMPARE(session.window().g_jyousi[0]->pos(), cellPosition(BossX, BossY));
        // During the boss turn the second name label shows the stage title in parentheses, and the
        // first dice label shows no picture.
        QCOMPARE(session.window().lblWho[1]->text(), QStringLiteral("（社長）"));
        QVERIFY(session.window().lblDice[0]->pixmap().isNull());
    }
}

void BoardGameTest::bossStepFixtures_data() {
    // The default session is stage 0, so one step per turn. Boxed in by work, the step lands on a
    // piece and lays none; in the corner both moves are free and one piece is laid. At the
    // bottom-right corner with the left cell taken, every seed must end on a free cell with one
    // new piece.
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

void BoardGameTest::bossStepFixtures() {
    QFETCH(QPoint, boss);
    QFETCH(QList<QPoint>, work);
    QFETCH(QString, wave);
    QFETCH(int, workAdded);
    BoardSession session;
    SetUpWorkGame();
    // Twenty seeds vary the boss's random choice; each must give the same outcome, and the cell
    // the boss ends on always holds a piece.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::SeedRandom(seed);
        emptyBoard();
        layWork(work);
        BossX = Int16(boss.x());
        BossY = Int16(boss.y());
        session.audio.wavesPlayed.clear();
        BossTurn();
        QCOMPARE(session.audio.wavesPlayed, QStringList{wave});
        QCOMPARE(int(WorkLeft), int(work.size()) + workAdded);
        QCOMPARE((QPoint(BossX, BossY) - boss).manhattanLength(), 1);
        QVERIFY(OnBoard(BossX, BossY));
        QCOMPARE(int(WorkField[BossX][BossY]), 1);
    }
}

void BoardGameTest::publicAddressSlowsTheBossOnUpperStages_data() {
    // Under the address, stages 3 and 4 lose one step (3 to 2, 4 to 3), and each turn prints an
    // announcement drawn from four, then the boss's reply. Stage 2 keeps its two steps and prints
    // nothing.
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

void BoardGameTest::publicAddressSlowsTheBossOnUpperStages() {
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
        // Two messages per turn: the announcement, saved into a set to compare after the loop, and
        // the fixed reply checked at once.
        QCOMPARE(player.messages.size(), 2);
        announcements << player.messages[0];
        QCOMPARE(player.messages[1], speech(title, QStringLiteral("がく。")));
    }
    if (title.isEmpty())
        return;
    // Every announcement begins with the same chime and the title said twice, then one of four
    // endings.
    const QString opening = QStringLiteral("ぴんぽんぱんぽ～ん。") + title + "、" + title;
    const QSet<QString> all{
        speech("ここな", opening + QStringLiteral("、やほ～。元気してる～？")),
        speech("ここな", opening + QStringLiteral("、え～と…何でもありませ～ん。")),
        speech("ここな", opening + QStringLiteral("、本日は晴天…かなぁ？")),
        speech("ここな", opening + QStringLiteral("、バー「くるる」のママさんからツケを払ってく"
                                                  "ださいとの連絡です～。"))};
    // Over eight turns more than one announcement must appear, and every one seen must be among
    // the four.
    QVERIFY(announcements.size() > 1);
    QVERIFY(all.contains(announcements));
}

void BoardGameTest::meetingTakesTheBossAwayFromThreeOClock_data() {
    // At stage 4 with the meeting effect: at 14:30 the boss still takes all four steps. At 15:00
    // he takes none, the two-line exchange plays, and his picture is hidden until the next redraw
    // shows him again. At 15:30 he takes no step, no line plays, and even the redraw keeps him
    // hidden.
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

void BoardGameTest::meetingTakesTheBossAwayFromThreeOClock() {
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
    // Saves where the secretary picture is while a message waits for the player (the arrow label
    // shown), so her position during the exchange can be checked after the turn.
    player.before = [&](WorkGame& shown) {
        if (shown.lblYajirusi->isVisible() && !shown.tmpImage->pixmap().isNull())
            secretarySeenAt << shown.tmpImage->pos();
        return false;
    };
    BossTurn();
    QCOMPARE(session.audio.wavesPlayed.size(), steps);
    QCOMPARE(player.messages, messages);
    QCOMPARE(!window.g_jyousi[0]->pixmap().isNull(), shownAfterTurn);
    // The secretary picture is cleared once the turn ends, in every row.
    QVERIFY(window.tmpImage->pixmap().isNull());
    if (!messages.isEmpty())
        QCOMPARE(secretarySeenAt.value(0), cellPosition(BossX + 1, BossY));
    // Calling the timer slot directly stands for one redraw tick.
    window.Timer2_Timer();
    QCOMPARE(!window.g_jyousi[0]->pixmap().isNull(), shownAfterRedraw);
}

void BoardGameTest::secretaryStandsOnTheCellAfterTheBoss_data() {
    // "After" means the next cell in reading order, so the end of row 3 leads to the start of row
    // 4.
    QTest::addColumn<QPoint>("boss");
    QTest::addColumn<QPoint>("secretary");
    QTest::newRow("mid-board") << QPoint(3, 4) << QPoint(4, 4);
    QTest::newRow("end of a row") << QPoint(24, 3) << QPoint(0, 4);
    // The last cell has no cell after it: she stands on the boss's left instead.
    QTest::newRow("last cell") << QPoint(24, 9) << QPoint(23, 9);
}

void BoardGameTest::secretaryStandsOnTheCellAfterTheBoss() {
    QFETCH(QPoint, boss);
    QFETCH(QPoint, secretary);
    BoardSession session;
    BossX = Int16(boss.x());
    BossY = Int16(boss.y());
    ShowSecretary();
    WorkGame& window = session.window();
    QCOMPARE(window.tmpImage->pos(), cellPosition(secretary.x(), secretary.y()));
    // ShowSecretary both places the spare picture label and gives it the secretary picture.
    QCOMPARE(pictureKey(window.tmpImage), pictureKey(window.Hojo_Work));
}

void BoardGameTest::todaysScheduleSlowsTheBossAndBringsTheSecretary() {
    BoardSession session(QStringLiteral("4"));
    SetUpWorkGame();
    ActiveEffect = kMoveBossWithSecretary;
    // At stage 4 this pair leaves one step, as in the step table, and the turn opens with the
    // schedule exchange.
    PayrollEffect = kMoveSlowBoss;
    session.audio.wavesPlayed.clear();
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    BossTurn();
    QCOMPARE(session.audio.wavesPlayed.size(), 1);
    QCOMPARE(player.messages, (QStringList{speech("紗良", "社長、そしてそのあとの予定が…"),
                                           speech("社長", "う…うん、紗良くん、手早く頼むよ。")}));
    // She stands on the cell right of where the boss ended.
    QCOMPARE(session.window().tmpImage->pos(), cellPosition(BossX + 1, BossY));
}

// --- friends ---------------------------------------------------------------------------------

void BoardGameTest::friendPanelOffersOpenSlotsAndDeclineRerolls_data() {
    // candidate2 is the heroine offered in slot 2, and 0 means none, so her face stays hidden.
    // Stage 1 offers slot 1 only and stage 3 both; at stage 4 a spent slot 1 hides the first face.
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<int>("slot1Used");
    QTest::addColumn<int>("candidate2");
    QTest::addColumn<bool>("face1");
    QTest::addColumn<bool>("face2");
    QTest::newRow("stage 1: one slot") << "1" << 0 << 6 << true << false;
    QTest::newRow("stage 3: two slots") << "3" << 0 << 6 << true << true;
    QTest::newRow("stage 4, slot 1 used") << "4" << -1 << 6 << false << true;
    QTest::newRow("stage 4, no heroine in slot 2") << "4" << 0 << 0 << true << false;
}

void BoardGameTest::friendPanelOffersOpenSlotsAndDeclineRerolls() {
    QFETCH(QString, sceneId);
    QFETCH(int, slot1Used);
    QFETCH(int, candidate2);
    QFETCH(bool, face1);
    QFETCH(bool, face2);
    BoardSession session(sceneId);
    SetUpWorkGame();
    // Entries 1 and 2 are the heroines for the two slots.
    CandidateHeroine = {0, 2, Int16(candidate2), 0};
    // A row value of 0 keeps the slot set-up opened, and -1 marks it spent.
    if (slot1Used)
        FriendSlotUsed[1] = Int16(slot1Used);
    const std::array<Int16, 3> slotsBefore = FriendSlotUsed;
    // CallFriend starts from a dice stopped on the phone mark.
    DiceStop = kPhoneMark;

    int panelsDeclined = 0;
    int rollsAfterDecline = 0;
    bool awaitingRoll = false;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    // Each time the friend panel shows, the decline button is clicked and a roll is expected next.
    // The panel's layout is checked on the first showing only, inside a void lambda, because
    // QCOMPARE and QVERIFY return on failure and this callback must return a bool.
    player.before = [&](WorkGame& window) {
        if (window.Frame2->isVisible()) {
            if (panelsDeclined == 0) {
                [&] {
                    QCOMPARE(window.HelperFace[0]->isVisible(), face1);
                    QCOMPARE(window.HelperFace[1]->isVisible(), face2);
                    QVERIFY(window.Command2->isVisible());
                    QVERIFY(!window.cmdWaza[0]->isVisible());
                    QCOMPARE(window.Frame2->title(), QStringLiteral("クリックでHelper選択"));
                    QCOMPARE(window.Label3->text(),
                             QStringLiteral("呼び出す友達（コネ）を選択してください。"));
                    if (face1)
                        QCOMPARE(window.HelperFace[0]->toolTip(), QStringLiteral("桐生 すみれ"));
                    if (face2)
                        QCOMPARE(window.HelperFace[1]->toolTip(), QStringLiteral("久留米 詩織"));
                }();
            }
            ++panelsDeclined;
            awaitingRoll = true;
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            return true;
        }
        // Counts one roll per decline; a re-roll that hits the phone mark again reopens the panel,
        // so both counts rise together.
        if (rolling(window) && awaitingRoll) {
            ++rollsAfterDecline;
            awaitingRoll = false;
        }
        return false;
    };
    CallFriend();

    QVERIFY(panelsDeclined >= 1);
    QCOMPARE(rollsAfterDecline, panelsDeclined);
    // Declining spends no slot, the panel ends hidden, and the re-rolled turn is walked to the
    // end.
    QCOMPARE(FriendSlotUsed, slotsBefore);
    QVERIFY(!session.window().Frame2->isVisible());
    QCOMPARE(int(DiceStop), -1); // the re-rolled turn walked
}

void BoardGameTest::callingAFriendSpendsHerSlotAndOffersHerMoves() {
    BoardSession session(QStringLiteral("3"));
    SetUpWorkGame();
    // Stage 3 opens both slots; entry 2 offers heroine 7, the one friendCalls names.
    CandidateHeroine = {0, 3, 7, 0};
    DiceStop = kPhoneMark;
    QStringList shownDuringChoice;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    player.friendCalls = {{7, 1}};
    player.before = [&](WorkGame& window) {
        // Snapshot of the first move choice: panel title, prompt, both moves with tooltips and the
        // name labels. The final "0" says the faces and the decline button are all hidden by then.
        if (window.cmdWaza[0]->isVisible() && shownDuringChoice.isEmpty())
            shownDuringChoice << window.Frame2->title() << window.Label3->text()
                              << window.cmdWaza[0]->text() << window.cmdWaza[0]->toolTip()
                              << window.cmdWaza[1]->text() << window.cmdWaza[1]->toolTip()
                              << window.lblWho[0]->text() << window.lblWho[1]->text()
                              << QString::number(window.HelperFace[0]->isVisible() ||
                                                 window.HelperFace[1]->isVisible() ||
                                                 window.Command2->isVisible());
        return false;
    };
    CallFriend();
    // The result shows her second move was chosen: it sets the meeting effect and spends slot 2,
    // while slot 1 stays open.
    QCOMPARE(shownDuringChoice,
             (QStringList{"クリックで必殺技選択", "必殺技を選択してください。", "本日の予定",
                          "上司が紗良とゆっくり行動するようになります。", "面会予定",
                          "１５時以降、上司が現れなくなります。", "秘書", "北条 紗良", "0"}));
    QCOMPARE(player.messages, QStringList{speech("紗良", "秘書室伝宝、「面会予定」！")});
    QCOMPARE(int(FriendSlotUsed[1]), 0);
    QCOMPARE(int(FriendSlotUsed[2]), -1);
    QCOMPARE(int(ActiveEffect), int(kMoveBossToMeeting));
    QVERIFY(!session.window().Frame2->isVisible());
}

void BoardGameTest::specialMovesAnnounceThenAct_data() {
    // Each row gives a move code, its lines in order, and the expected effects and positions from
    // a start with the player at (10, 2) and the boss at (3, 7). One move puts the boss on the
    // player and one the player on the boss; the pay cut and +2 set the payroll effect; reopening
    // sets slot 1 to 0; late closing moves 17 to 20; the others set the active effect.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("effects"); // payroll, active, closing, slot 1, slot 2
    QTest::addColumn<QPoint>("player");
    QTest::addColumn<QPoint>("boss");
    const QPoint player(10, 2);
    const QPoint boss(3, 7);
    const QList<int> none{0, 0, 17, -1, -1};
    QTest::newRow("boss to player")
        << int(kMoveBossToPlayer) << QStringList{speech("志保", "人事課必殺、「人事異動」！")}
        << none << player << player;
    QTest::newRow("slow boss") << int(kMoveSlowBoss)
                               << QStringList{speech("志保", "人事課必殺、「減俸処分」！")}
                               << QList<int>{int(kMoveSlowBoss), 0, 17, -1, -1} << player << boss;
    QTest::newRow("player to boss")
        << int(kMovePlayerToBoss) << QStringList{speech("真琴", "人事課秘技、「出張手当」！")}
        << none << boss << boss;
    QTest::newRow("partner plus two")
        << int(kMovePartnerPlusTwo)
        << QStringList{speech("真琴", "人事課秘技、「寸志支給」！"),
                       speech("小夏", "わ～い、臨時ボーナスだぁ！やる気出る～！")}
        << QList<int>{int(kMovePartnerPlusTwo), 0, 17, -1, -1} << player << boss;
    QTest::newRow("reopen first slot")
        << int(kMoveReopenFirstSlot) << QStringList{speech("ここな", "受付嬢秘伝、「内線電話」！")}
        << QList<int>{0, 0, 17, 0, -1} << player << boss;
    QTest::newRow("public address")
        << int(kMovePublicAddress) << QStringList{speech("ここな", "受付嬢秘伝、「館内放送」！")}
        << QList<int>{0, int(kMovePublicAddress), 17, -1, -1} << player << boss;
    QTest::newRow("player plus one")
        << int(kMovePlayerPlusOne)
        << QStringList{speech("菜穂", "勤労課伝宝、「時短推進」！"),
                       speech("太郎", "おおっ！なんだか効率よく仕事ができるぞ！")}
        << QList<int>{0, int(kMovePlayerPlusOne), 17, -1, -1} << player << boss;
    QTest::newRow("late closing") << int(kMoveLateClosing)
                                  << QStringList{speech("菜穂", "勤労課伝宝、「残業認可」！"),
                                                 speech("太郎",
                                                        "おおっ！人件費節減の折、助かるぞ！")}
                                  << QList<int>{0, 0, 20, -1, -1} << player << boss;
    QTest::newRow("player double")
        << int(kMovePlayerDouble)
        << QStringList{speech("詩織", "教育課秘伝、「資格教育」！"),
                       speech("太郎", "おおっ！力がついたぞ！バッチリだ！")}
        << QList<int>{0, int(kMovePlayerDouble), 17, -1, -1} << player << boss;
    QTest::newRow("partner double")
        << int(kMovePartnerDouble)
        << QStringList{speech("詩織", "教育課秘伝、「ツール教育」！"),
                       speech("小夏", "わ～い、バッチリ、わかったよ！")}
        << QList<int>{0, int(kMovePartnerDouble), 17, -1, -1} << player << boss;
    QTest::newRow("boss with secretary")
        << int(kMoveBossWithSecretary)
        << QStringList{speech("紗良", "秘書室伝宝、「本日の予定」！"),
                       speech("紗良", "取締役、本日の予定をお知らせいたします。"),
                       speech("取締役", "う…うん、紗良くん、手早く頼むよ。")}
        << QList<int>{0, int(kMoveBossWithSecretary), 17, -1, -1} << player << boss;
    QTest::newRow("boss to meeting")
        << int(kMoveBossToMeeting) << QStringList{speech("紗良", "秘書室伝宝、「面会予定」！")}
        << QList<int>{0, int(kMoveBossToMeeting), 17, -1, -1} << player << boss;
}

void BoardGameTest::specialMovesAnnounceThenAct() {
    QFETCH(int, code);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, effects);
    QFETCH(QPoint, player);
    QFETCH(QPoint, boss);
    BoardSession session(QStringLiteral("3"));
    SetUpWorkGame();
    emptyBoard();
    PlayerGivenName = QStringLiteral("太郎");
    // Both slots start spent so the reopening move shows up as slot 1 going from -1 to 0.
    FriendSlotUsed = {0, -1, -1};
    PlayerX = 10;
    PlayerY = 2;
    BossX = 3;
    BossY = 7;
    ScriptedPlayer scripted;
    CarryOutMove(Int16(code));
    // Every line spoken by the move, in order, including replies naming the given name set above.
    QCOMPARE(scripted.boardGame().messages, messages);
    QCOMPARE((QList<int>{PayrollEffect, ActiveEffect, ClosingHour, FriendSlotUsed[1],
                         FriendSlotUsed[2]}),
             effects);
    QCOMPARE(QPoint(PlayerX, PlayerY), player);
    QCOMPARE(QPoint(BossX, BossY), boss);
    QCOMPARE(int(WorkLeft), 0); // no jump lays or clears work
    // UpdateClock redraws the closing label from ClosingHour, so a move that changes the closing
    // time shows up as text here too.
    UpdateClock();
    QCOMPARE(session.window().Label4->text(), ClosingText(Int16(effects[2])));
}

void BoardGameTest::sweepBandsPreferUpperAndLeftmostOnTies_data() {
    // The expected values fit a band three lines wide named by its middle line, the upper or
    // leftmost band winning ties. One column of three at (12, 3..5) gives row 4, as the band 3..5
    // holds all three, and column 11, the leftmost middle whose band 11..13 holds column 12. An
    // empty board gives 1 and 1.
    QTest::addColumn<QList<QPoint>>("work");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("empty board") << QList<QPoint>{} << 1 << 1;
    QTest::newRow("top and bottom tie") << QList<QPoint>{{5, 0}, {6, 9}} << 1 << 5;
    QTest::newRow("one column of three") << QList<QPoint>{{12, 3}, {12, 4}, {12, 5}} << 4 << 11;
    QTest::newRow("edges") << QList<QPoint>{{0, 9}, {1, 9}, {2, 9}, {24, 0}, {24, 1}} << 8 << 1;
    // Top row (0, 0) gives band 1 one piece, while band 8 holds three, so the later band wins on
    // count alone.
    QTest::newRow("strictly best wins late")
        << QList<QPoint>{{0, 0}, {20, 8}, {21, 8}, {22, 9}} << 8 << 21;
}

void BoardGameTest::sweepBandsPreferUpperAndLeftmostOnTies() {
    QFETCH(QList<QPoint>, work);
    QFETCH(int, row);
    QFETCH(int, column);
    // Writes WorkField directly; picking a band reads only the field, so no window or counter is
    // needed.
    WorkField = {};
    for (const QPoint& cell : work)
        WorkField[cell.x()][cell.y()] = 1;
    QCOMPARE(ShredderRow(), row);
    QCOMPARE(FaxColumn(), column);
}

void BoardGameTest::sweepsTakeExactlyTheBestBand_data() {
    // The shredder band is rows 3 to 5, the fax band columns 19 to 21; each stray lies outside the
    // band and fewer strays share any other band.
    QTest::addColumn<bool>("fax");
    QTest::addColumn<QList<QPoint>>("band");
    QTest::addColumn<QList<QPoint>>("strays");
    QTest::newRow("shredder") << false
                              << QList<QPoint>{{0, 3}, {5, 4}, {6, 4}, {7, 5}, {24, 3}, {13, 5}}
                              << QList<QPoint>{{0, 0}, {24, 9}, {10, 8}};
    QTest::newRow("fax") << true << QList<QPoint>{{19, 0}, {20, 0}, {21, 9}, {20, 5}, {19, 4}}
                         << QList<QPoint>{{0, 0}, {5, 9}, {24, 4}};
}

void BoardGameTest::sweepsTakeExactlyTheBestBand() {
    QFETCH(bool, fax);
    QFETCH(QList<QPoint>, band);
    QFETCH(QList<QPoint>, strays);
    BoardSession session;
    SetUpWorkGame();
    emptyBoard();
    layWork(band + strays);
    session.audio.wavesPlayed.clear();
    // The sweep must clear exactly the band's pieces with one wkgwv5 each, leave every stray and
    // update the work counter. Both Sumire labels end hidden.
    fax ? FaxSweep() : ShredderSweep();
    QCOMPARE(int(WorkLeft), int(strays.size()));
    QCOMPARE(session.audio.wavesPlayed, QStringList(band.size(), QStringLiteral("wkgwv5.wav")));
    for (const QPoint& cell : strays)
        QCOMPARE(int(WorkField[cell.x()][cell.y()]), 1);
    QCOMPARE(session.window().Label2->text(), WorkLeftText(Int16(strays.size())));
    QVERIFY(!session.window().Sumire1->isVisible());
    QVERIFY(!session.window().Sumire2->isVisible());
}

// --- message area and rules ------------------------------------------------------------------

void BoardGameTest::rulesPagesShowTheirPictures() {
    BoardSession session;
    SetUpWorkGame();
    WorkGame& window = session.window();
    // Keys of the message picture for each page, saved while the arrow shows that a page is
    // waiting.
    QList<qint64> pictures;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    player.before = [&](WorkGame& shown) {
        if (shown.lblYajirusi->isVisible())
            pictures << pictureKey(shown.MesseIMG);
        return false;
    };
    // Two full showings of the nine rule pages give 18 pages and 18 messages.
    ShowWorkGameRules();
    ShowWorkGameRules();
    // The pieces show whichever animation frame is on when the page before is dismissed.
    const auto frames = [](const std::array<QLabel*, 3>& piece) {
        return QSet<qint64>{pictureKey(piece[1]), pictureKey(piece[2])};
    };
    // Accepted picture keys per page, by page number mod 9: no picture on pages 0 and 5 to 8, the
    // work piece on page 1, and either animation frame of the player, partner and boss pieces on
    // pages 2 to 4.
    const QList<QSet<qint64>> round{{0},
                                    {pictureKey(window.g_work[0])},
                                    frames(window.g_me),
                                    frames(window.g_kona),
                                    frames(window.g_jyousi),
                                    {0},
                                    {0},
                                    {0},
                                    {0}};
    QCOMPARE(pictures.size(), 18);
    for (int page = 0; page < 18; ++page)
        QVERIFY2(round[page % 9].contains(pictures[page]), qPrintable(QString::number(page)));
    QCOMPARE(player.messages.size(), 18);
    QCOMPARE(player.messages[0],
             QStringLiteral("【「お仕事!お仕事!!ゲーム」の説明】\r\nこのゲームは、あなたと小夏で"
                            "協力し合い、終業時刻までに仕事を片付けるゲームです。"));
    QVERIFY(player.messages[5].contains(QStringLiteral("「コネ」=「お友達」を")));
    // Page 7 is split into three lines by two CRLF pairs.
    QCOMPARE(player.messages[7].count(QStringLiteral("\r\n")), 2);
    QCOMPARE(player.messages[8],
             QStringLiteral("終業時刻までにすべての仕事を片付けるか、終業時刻になったときにやり"
                            "残している仕事が3件以内であれば、ゲームクリアとなります。\r\n終業"
                            "時刻になったとき、やり残した仕事が4件以上あると、ゲームオーバーで"
                            "す。"));
    // After the last page the waiting arrow is hidden and the message label is cleared.
    QVERIFY(!window.lblYajirusi->isVisible());
    QVERIFY(window.Label3->text().isEmpty());
}

// The rules open while the game waits for an arrow; the arrow that dismisses the last page
// is also the walk's next step.
void BoardGameTest::rulesOpenedDuringAWalkAndTheLastArrowSteps() {
    BoardSession session;
    SetUpWorkGame();
    emptyBoard();
    ActiveEffect = kMovePlayerDouble;
    // Phases of one player turn: spin the dice, open the rules once the walk waits, page through
    // them, then walk.
    enum class Phase { Rolling, OpenRules, InRules, Walking } phase = Phase::Rolling;
    int steps = 0;
    int arrowsAfterRules = 0;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    player.before = [&](WorkGame& window) {
        switch (phase) {
        case Phase::Rolling:
            if (walking()) {
                // The double effect is already in DiceStop here, so DiceStop + 1 is the whole
                // walk.
                steps = DiceStop + 1;
                phase = Phase::OpenRules;
                // The click on the rules label is posted through a zero-delay timer, so it arrives
                // from the event loop after this callback returns.
                QTimer::singleShot(0, &window,
                                   [&window] { QTest::mouseClick(window.Label5, Qt::LeftButton); });
            }
            return walking();
        case Phase::OpenRules:
            if (window.lblYajirusi->isVisible())
                phase = Phase::InRules;
            return true;
        case Phase::InRules:
            // The last page is the one starting with the closing-time text. The Down sent there
            // dismisses it and is also the walk's first step, from (24, 0) to (24, 1).
            if (window.lblYajirusi->isVisible() &&
                window.Label3->text().startsWith(QStringLiteral("終業時刻までに"))) {
                QTest::keyClick(&window, Qt::Key_Down);
                phase = Phase::Walking;
                return true;
            }
            return !window.lblYajirusi->isVisible();
        case Phase::Walking:
            if (!walking())
                return false;
            ++arrowsAfterRules;
            // The remaining steps - 1 steps go left, so with 4 steps the player ends at (21, 1).
            QTest::keyClick(&window, Qt::Key_Left);
            return true;
        }
        return false;
    };
    PlayerTurn();
    QCOMPARE(phase, Phase::Walking);
    QCOMPARE(player.messages.size(), 8); // the ninth page went by with the arrow
    QCOMPARE(arrowsAfterRules, steps - 1);
    QCOMPARE(QPoint(PlayerX, PlayerY), QPoint(24 - (steps - 1), 1));
}

void BoardGameTest::rulesStayClosedOnceLabelIsDisabled() {
    BoardSession session;
    SetUpWorkGame();
    ScriptedPlayer scripted; // answers any page, should one open
    const BoardGamePlayer& player = scripted.boardGame();
    // A disabled label gets no mouse click from Qt, so the click below does nothing by itself.
    session.window().Label5->setEnabled(false);
    QTest::mouseClick(session.window().Label5, Qt::LeftButton);
    // Calling the click slot directly checks that the handler too opens no rules page while the
    // label is disabled.
    session.window().Label5_Click();
    QVERIFY(player.messages.isEmpty());
}

// QTEST_MAIN provides main, creating the application object and running each private slot. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(BoardGameTest)
#include "tst_boardgame.moc"
