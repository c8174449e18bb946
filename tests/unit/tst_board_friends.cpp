/*
 * Drives a friend call on the work board and checks what the panel offers, how declining re-rolls,
 * how calling a friend spends her slot, and what each move announces and does. Most tests set
 * globals such as CandidateHeroine, FriendSlotUsed and DiceStop after SetUpWorkGame. They then let
 * CallFriend or carryOutMove run while a before hook inspects or clicks the WorkGame window at
 * each wait. Other tests call the click handlers directly, or send synthetic and real
 * double-clicks, to show that only a click made in the matching panel state changes FriendChoice.
 * The last test pins the move code numbering the others rely on: ten times the friend, plus one
 * more than the button index.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "support/BoardSession.h"
#include "support/ScriptedPlayer.h"
#include "ui/ClickableLabel.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace QVN;

namespace {

// A stage-3 board with 志保 in slot 1 and 紗良 in slot 2, the dice stopped on the phone mark.
struct FriendPanelSession : BoardSession {
    // Stage 3 opens both friend slots (0), as the set-up table in the setup tests shows.
    // CandidateHeroine entries 1 and 2 back faces 0 and 1, so face 1 calls friend 7, whose move
    // codes are 71 and 72 under the ten-plus-button numbering.
    FriendPanelSession() : BoardSession(QStringLiteral("3")) {
        SetUpWorkGame();
        CandidateHeroine = {0, 1, 7, 0};
        DiceStop = kPhoneMark;
    }
};

// What a double-click's second half looks like to the widget under it: the double-click event
// in place of a press, then the release.
void sendSecondHalfOfDoubleClick(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    // The double-click event carries LeftButton as held, and the release carries NoButton because
    // nothing is held after it. No press comes before the release.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, centre, global, Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &doubleClick);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

class BoardFriendsTest : public QObject {
    Q_OBJECT
private slots:
    void friendPanelOffersOpenSlotsAndDeclineRerolls_data();
    void friendPanelOffersOpenSlotsAndDeclineRerolls();
    void callingAFriendSpendsHerSlotAndOffersHerMoves();
    void specialMovesAnnounceThenAct_data();
    void specialMovesAnnounceThenAct();
    void panelClicksCountOnlyInTheirOwnState_data();
    void panelClicksCountOnlyInTheirOwnState();
    void twoMoveClicksInOnePassCarryOutTheFirstMove();
    void secondHalfOfADoubleClickDoesNotPressAMove();
    void realDoubleClickOnAFaceLeavesTheMoveToThePlayer();
    void codesThatNameNoMoveDoNothing();
    void eachButtonOfEachFriendNamesOneMove();
};

// A slot1Used of 0 keeps whatever set-up gave slot 1, while -1 marks it already used. A candidate2
// of 0 puts no heroine behind face 1, which hides that face, as the last row shows.
void BoardFriendsTest::friendPanelOffersOpenSlotsAndDeclineRerolls_data() {
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<int>("slot1Used");
    QTest::addColumn<int>("candidate2");
    QTest::addColumn<bool>("face1");
    QTest::addColumn<bool>("face2");
    // Stage 1 set-up leaves slot 2 closed (-1), so face 1 stays hidden even with a heroine behind
    // it.
    QTest::newRow("stage 1: one slot") << "1" << 0 << 6 << true << false;
    QTest::newRow("stage 3: two slots") << "3" << 0 << 6 << true << true;
    QTest::newRow("stage 4, slot 1 used") << "4" << -1 << 6 << false << true;
    QTest::newRow("stage 4, no heroine in slot 2") << "4" << 0 << 0 << true << false;
}

void BoardFriendsTest::friendPanelOffersOpenSlotsAndDeclineRerolls() {
    QFETCH(QString, sceneId);
    QFETCH(int, slot1Used);
    QFETCH(int, candidate2);
    QFETCH(bool, face1);
    QFETCH(bool, face2);
    BoardSession session(sceneId);
    SetUpWorkGame();
    // Index 1 backs face 0 and index 2 backs face 1. Heroine 2 and candidate2 give the tooltips
    // checked below.
    CandidateHeroine = {0, 2, Int16(candidate2), 0};
    if (slot1Used)
        FriendSlotUsed[1] = Int16(slot1Used);
    // Taken after the slot override, so the final comparison shows that declining spends no slot.
    const std::array<Int16, 3> slotsBefore = FriendSlotUsed;
    DiceStop = kPhoneMark;

    int panelsDeclined = 0;
    int rollsAfterDecline = 0;
    bool awaitingRoll = false;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    // Called at each wait of the turn. It declines every friend panel, checking the panel's
    // contents only on the first one, and otherwise lets the scripted player answer.
    player.before = [&](WorkGame& window) {
        if (window.Frame2->isVisible()) {
            if (panelsDeclined == 0) {
                // QCOMPARE and QVERIFY return from the enclosing function on failure, so they sit
                // in a void lambda rather than in this bool-returning hook.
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
            // Arms the roll counter, so the next rolling wait after this decline is counted once
            // however many waits that roll spans.
            awaitingRoll = true;
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            // True means the hook answered this wait, so the scripted player does not also act on
            // the panel.
            return true;
        }
        if (rolling(window) && awaitingRoll) {
            ++rollsAfterDecline;
            awaitingRoll = false;
        }
        return false;
    };
    CallFriend();

    QVERIFY(panelsDeclined >= 1);
    // Every decline must be followed by exactly one new roll.
    QCOMPARE(rollsAfterDecline, panelsDeclined);
    QCOMPARE(FriendSlotUsed, slotsBefore);
    QVERIFY(!session.window().Frame2->isVisible());
    QCOMPARE(int(DiceStop), -1); // the re-rolled turn walked
}

void BoardFriendsTest::callingAFriendSpendsHerSlotAndOffersHerMoves() {
    BoardSession session(QStringLiteral("3"));
    SetUpWorkGame();
    CandidateHeroine = {0, 3, 7, 0};
    DiceStop = kPhoneMark;
    QStringList shownDuringChoice;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    // The scripted answer names friend 7 and button 1. The effect checked below is the second of
    // her moves.
    player.friendCalls = {{7, 1}};
    player.before = [&](WorkGame& window) {
        // Records the panel once, at the first wait where the move buttons show, before the
        // scripted call picks a move.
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
    // The final "0" says that no face and no decline button are visible while moves are offered.
    QCOMPARE(shownDuringChoice,
             (QStringList{"クリックで必殺技選択", "必殺技を選択してください。", "本日の予定",
                          "上司が紗良とゆっくり行動するようになります。", "面会予定",
                          "１５時以降、上司が現れなくなります。", "秘書", "北条 紗良", "0"}));
    QCOMPARE(player.messages, QStringList{speech("紗良", "秘書室伝宝、「面会予定」！")});
    // Calling from face 1 spends slot 2 (now -1) and leaves slot 1 open (0).
    QCOMPARE(int(FriendSlotUsed[1]), 0);
    QCOMPARE(int(FriendSlotUsed[2]), -1);
    QCOMPARE(int(ActiveEffect), int(kMoveBossToMeeting));
    QVERIFY(!session.window().Frame2->isVisible());
}

void BoardFriendsTest::specialMovesAnnounceThenAct_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("effects"); // payroll, active, closing, slot 1, slot 2
    QTest::addColumn<QPoint>("player");
    QTest::addColumn<QPoint>("boss");
    const QPoint player(10, 2);
    const QPoint boss(3, 7);
    // Expected values for moves that touch no effect: closing stays at 17 and both slots stay used
    // (-1), as the test sets them.
    const QList<int> none{0, 0, 17, -1, -1};
    QTest::newRow("boss to player")
        << int(kMoveBossToPlayer) << QStringList{speech("志保", "人事課必殺、「人事異動」！")}
        << none << player << player;
    // Two moves land in PayrollEffect and the other effect moves land in ActiveEffect. The
    // late-closing move only raises ClosingHour to 20, and the slot move reopens slot 1 (0).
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

// Runs each move straight through carryOutMove on an empty stage-3 board. It then checks the
// spoken lines in order, the five effect values, both positions and the closing label.
void BoardFriendsTest::specialMovesAnnounceThenAct() {
    QFETCH(int, code);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, effects);
    QFETCH(QPoint, player);
    QFETCH(QPoint, boss);
    BoardSession session(QStringLiteral("3"));
    SetUpWorkGame();
    emptyBoard();
    // The given name is the speaker of the player's reactions in the expected messages.
    PlayerGivenName = QStringLiteral("太郎");
    // Slot 1 starts used, so the reopening move shows as -1 turning to 0.
    FriendSlotUsed = {0, -1, -1};
    // Player and boss start apart so the jump moves show. Boss-to-player leaves both at (10, 2),
    // and player-to-boss leaves both at (3, 7).
    PlayerX = 10;
    PlayerY = 2;
    BossX = 3;
    BossY = 7;
    ScriptedPlayer scripted;
    carryOutMove(Int16(code));
    QCOMPARE(scripted.boardGame().messages, messages);
    QCOMPARE((QList<int>{PayrollEffect, ActiveEffect, ClosingHour, FriendSlotUsed[1],
                         FriendSlotUsed[2]}),
             effects);
    QCOMPARE(QPoint(PlayerX, PlayerY), player);
    QCOMPARE(QPoint(BossX, BossY), boss);
    QCOMPARE(int(WorkLeft), 0); // no jump lays or clears work
    // UpdateClock rewrites the closing label from ClosingHour, so the expected text comes from the
    // third effect value: 20 after the late-closing move, 17 otherwise.
    UpdateClock();
    QCOMPARE(session.window().Label4->text(), closingText(Int16(effects[2])));
}

// Each handler is called in a state; FriendChoice and the slots show what it took.
void BoardFriendsTest::panelClicksCountOnlyInTheirOwnState_data() {
    QTest::addColumn<int>("choiceBefore");
    QTest::addColumn<QString>("clicks"); // f0/f1 faces, m0/m1 moves, d decline
    QTest::addColumn<int>("choiceAfter");
    QTest::addColumn<int>("slot2After");
    QTest::newRow("face while waiting") << -1 << "f1" << 7 << -1;
    // A face click while FriendChoice is -1 takes face 1's heroine (7) and spends slot 2 (-1). A
    // second face or a decline in the same pass changes nothing more.
    QTest::newRow("two faces in one pass spend one slot") << -1 << "f1 f0" << 7 << -1;
    QTest::newRow("decline after a face") << -1 << "f1 d" << 7 << -1;
    QTest::newRow("move before any friend") << -1 << "m0" << -1 << 0;
    // Starting from 7 set directly, the second move button gives friend 7's second move. Slot 2
    // stays 0 because no face was clicked.
    QTest::newRow("move once a friend is chosen") << 7 << "m1" << int(kMoveBossToMeeting) << 0;
    QTest::newRow("two moves in one pass") << 7 << "m1 m0" << int(kMoveBossToMeeting) << 0;
    QTest::newRow("face once a friend is chosen") << 7 << "f1" << 7 << 0;
    // Once FriendChoice already holds a move code, no face, move or decline click changes it.
    QTest::newRow("panel closed") << int(kMoveBossToMeeting) << "f1 m0 d" << int(kMoveBossToMeeting)
                                  << 0;
}

void BoardFriendsTest::panelClicksCountOnlyInTheirOwnState() {
    QFETCH(int, choiceBefore);
    QFETCH(QString, clicks);
    QFETCH(int, choiceAfter);
    QFETCH(int, slot2After);
    FriendPanelSession session;
    WorkGame& window = session.window();
    FriendChoice = Int16(choiceBefore);
    // Each space-separated token calls one handler directly, with no event loop run between them;
    // that is what one pass means here.
    for (const QString& click : clicks.split(QLatin1Char(' '))) {
        if (click.startsWith(QLatin1Char('f')))
            window.HelperFace_Click(click.mid(1).toInt());
        else if (click.startsWith(QLatin1Char('m')))
            window.cmdWaza_Click(click.mid(1).toInt());
        else
            window.Command2_Click();
    }
    QCOMPARE(int(FriendChoice), choiceAfter);
    QCOMPARE(int(FriendSlotUsed[1]), 0);
    QCOMPARE(int(FriendSlotUsed[2]), slot2After);
}

// Fixed: both clicks used to multiply the choice (721), whose move lookup aborted the program.
void BoardFriendsTest::twoMoveClicksInOnePassCarryOutTheFirstMove() {
    FriendPanelSession session;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    player.friendCalls = {{7, 1}};
    // Clicks both move buttons inside a single wait, so the game receives both before it next
    // checks FriendChoice.
    player.before = [](WorkGame& window) {
        if (!window.cmdWaza[0]->isVisible())
            return false;
        QTest::mouseClick(window.cmdWaza[0], Qt::LeftButton);
        QTest::mouseClick(window.cmdWaza[1], Qt::LeftButton);
        return true;
    };

    CallFriend();

    // Only the first click counts. Friend 7's first button gives her first move, and the second
    // click finds the choice already made.
    QCOMPARE(int(FriendChoice), int(kMoveBossWithSecretary));
    QCOMPARE(int(ActiveEffect), int(kMoveBossWithSecretary));
    QVERIFY(!session.window().Frame2->isVisible());
}

void BoardFriendsTest::secondHalfOfADoubleClickDoesNotPressAMove() {
    FriendPanelSession session;
    WorkGame& window = session.window();
    // A FriendChoice of 1 means friend 1 is chosen and her move is awaited, so move button 0 would
    // make code 11.
    FriendChoice = 1;
    window.Frame2->show();
    window.cmdWaza[0]->show();

    // The double-click event and its release alone must leave the choice at 1.
    sendSecondHalfOfDoubleClick(window.cmdWaza[0]);
    QCOMPARE(int(FriendChoice), 1);

    // A real press and release pair still works, giving friend 1's first move.
    QTest::mouseClick(window.cmdWaza[0], Qt::LeftButton);
    QCOMPARE(int(FriendChoice), int(kMoveBossToPlayer));
}

// Through the window system: xdotool double-clicks 紗良's face on a real X display (run the
// suite with QT_QPA_PLATFORM=xcb on Xvfb). The first click calls her; the second lands where
// her first move's button has just appeared and must leave the choice to the player, who picks
// her second move a moment later.
void BoardFriendsTest::realDoubleClickOnAFaceLeavesTheMoveToThePlayer() {
    // xdotool moves the X server's real pointer, so any other platform skips this test.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X display (QT_QPA_PLATFORM=xcb)");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("needs xdotool");
    FriendPanelSession session;
    WorkGame& window = session.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWidget& face = *window.HelperFace[1];
    // Global screen coordinates, since xdotool places the pointer in screen space.
    const QPoint centre = face.mapToGlobal(face.rect().center());
    // Started, not waited for: the game must run between the two clicks, as it does for people.
    QTimer::singleShot(300, &window, [xdotool, centre] {
        QProcess::startDetached(xdotool, {QStringLiteral("mousemove"), QString::number(centre.x()),
                                          QString::number(centre.y()), QStringLiteral("click"),
                                          QStringLiteral("--repeat"), QStringLiteral("2"),
                                          QStringLiteral("--delay"), QStringLiteral("150"),
                                          QStringLiteral("1")});
    });
    ScriptedPlayer scripted;
    QElapsedTimer sinceMovesShown;
    // Holds every wait while the panel shows. Once move button 1 has been visible for over a
    // second, long after the second physical click, the hook picks the second move for the player.
    scripted.boardGame().before = [&sinceMovesShown](WorkGame& board) {
        if (!board.Frame2->isVisible())
            return false; // the announcement is answered as usual
        // The timer starts at the first wait that shows the moves, which comes after the first
        // click called her.
        if (board.cmdWaza[1]->isVisible() && !sinceMovesShown.isValid())
            sinceMovesShown.start();
        if (sinceMovesShown.isValid() && sinceMovesShown.elapsed() > 1000)
            board.cmdWaza_Click(1);
        return true;
    };

    CallFriend();

    // Had the stray second click pressed move button 0, the first move would have been chosen
    // before the hook's pick. The second move therefore shows the stray click was ignored.
    QCOMPARE(int(FriendChoice), int(kMoveBossToMeeting));
    QCOMPARE(int(ActiveEffect), int(kMoveBossToMeeting));
}

void BoardFriendsTest::codesThatNameNoMoveDoNothing() {
    FriendPanelSession session;
    ScriptedPlayer scripted;
    // Under the ten-plus-button numbering none of these is a move. 13 and 20 name no button of
    // friends 1 and 2, 81 names no friend, 211 and 721 have three digits, and 0, -1 and -11 are
    // not positive.
    for (const Int16 code : {Int16(0), Int16(-1), Int16(13), Int16(20), Int16(81), Int16(211),
                             Int16(721), Int16(-11)}) {
        carryOutMove(code);
        // After each code every effect keeps its default: no effect, and closing at 17.
        QCOMPARE(int(ActiveEffect), int(kNoEffect));
        QCOMPARE(int(PayrollEffect), int(kNoEffect));
        QCOMPARE(int(ClosingHour), 17);
    }
    // Not even an announcement is spoken for any of them.
    QVERIFY(scripted.boardGame().messages.isEmpty());
}

// The named codes must be the ones the move buttons make: friend times ten plus the button.
void BoardFriendsTest::eachButtonOfEachFriendNamesOneMove() {
    QList<int> fromButtons;
    // Walks every friend from kFirstFriend to kLastFriend and both buttons, checking that
    // friendOfMove undoes moveCodeFor. For example, friend 3 with button 1 gives 32.
    for (Int16 heroine = kFirstFriend; heroine <= kLastFriend; ++heroine)
        for (int button = 0; button < 2; ++button) {
            const Int16 code = moveCodeFor(heroine, button);
            QCOMPARE(int(friendOfMove(code)), int(heroine));
            fromButtons << code;
        }
    // kMoveCodes must list the codes in button order, and the literal list pins the numbers:
    // fourteen codes for seven friends.
    QCOMPARE(fromButtons, QList<int>(kMoveCodes.begin(), kMoveCodes.end()));
    QCOMPARE(fromButtons, (QList<int>{11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62, 71, 72}));
}

QTEST_MAIN(BoardFriendsTest)
#include "tst_board_friends.moc"
