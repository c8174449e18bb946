#include "boardgame/BoardGame.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "platform/Pacing.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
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
struct FriendPanelSession {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();

    FriendPanelSession() {
        WriteKey(Key::SceneID, QStringLiteral("3"));
        SetUpWorkGame();
        CandidateHeroine = {0, 1, 7, 0};
        DiceStop = kPhoneMark;
    }
    ~FriendPanelSession() {
        UnloadWorkGame();
        platform::DoEvents();
    }
    WorkGame& window() { return WorkGameWindow(); }
};

// What a double-click's second half looks like to the widget under it: the double-click event
// in place of a press, then the release.
void sendSecondHalfOfDoubleClick(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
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
    void panelClicksCountOnlyInTheirOwnState_data();
    void panelClicksCountOnlyInTheirOwnState();
    void twoMoveClicksInOnePassCarryOutTheFirstMove();
    void secondHalfOfADoubleClickDoesNotPressAMove();
    void realDoubleClickOnAFaceLeavesTheMoveToThePlayer();
    void codesThatNameNoMoveDoNothing();
    void eachButtonOfEachFriendNamesOneMove();
};

// Each handler is called in a state; FriendChoice and the slots show what it took.
void BoardFriendsTest::panelClicksCountOnlyInTheirOwnState_data() {
    QTest::addColumn<int>("choiceBefore");
    QTest::addColumn<QString>("clicks"); // f0/f1 faces, m0/m1 moves, d decline
    QTest::addColumn<int>("choiceAfter");
    QTest::addColumn<int>("slot2After");
    QTest::newRow("face while waiting") << -1 << "f1" << 7 << -1;
    QTest::newRow("two faces in one pass spend one slot") << -1 << "f1 f0" << 7 << -1;
    QTest::newRow("decline after a face") << -1 << "f1 d" << 7 << -1;
    QTest::newRow("move before any friend") << -1 << "m0" << -1 << 0;
    QTest::newRow("move once a friend is chosen") << 7 << "m1" << int(kMoveBossToMeeting) << 0;
    QTest::newRow("two moves in one pass") << 7 << "m1 m0" << int(kMoveBossToMeeting) << 0;
    QTest::newRow("face once a friend is chosen") << 7 << "f1" << 7 << 0;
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
    player.before = [](WorkGame& window) {
        if (!window.cmdWaza[0]->isVisible())
            return false;
        QTest::mouseClick(window.cmdWaza[0], Qt::LeftButton);
        QTest::mouseClick(window.cmdWaza[1], Qt::LeftButton);
        return true;
    };

    CallFriend();

    QCOMPARE(int(FriendChoice), int(kMoveBossWithSecretary));
    QCOMPARE(int(ActiveEffect), int(kMoveBossWithSecretary));
    QVERIFY(!session.window().Frame2->isVisible());
}

void BoardFriendsTest::secondHalfOfADoubleClickDoesNotPressAMove() {
    FriendPanelSession session;
    WorkGame& window = session.window();
    FriendChoice = 1;
    window.Frame2->show();
    window.cmdWaza[0]->show();

    sendSecondHalfOfDoubleClick(window.cmdWaza[0]);
    QCOMPARE(int(FriendChoice), 1);

    QTest::mouseClick(window.cmdWaza[0], Qt::LeftButton);
    QCOMPARE(int(FriendChoice), int(kMoveBossToPlayer));
}

// Through the window system: xdotool double-clicks 紗良's face on a real X display (run the
// suite with QT_QPA_PLATFORM=xcb on Xvfb). The first click calls her; the second lands where
// her first move's button has just appeared and must leave the choice to the player, who picks
// her second move a moment later.
void BoardFriendsTest::realDoubleClickOnAFaceLeavesTheMoveToThePlayer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X display (QT_QPA_PLATFORM=xcb)");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("needs xdotool");
    FriendPanelSession session;
    WorkGame& window = session.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWidget& face = *window.HelperFace[1];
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
    scripted.boardGame().before = [&sinceMovesShown](WorkGame& board) {
        if (!board.Frame2->isVisible())
            return false; // the announcement is answered as usual
        if (board.cmdWaza[1]->isVisible() && !sinceMovesShown.isValid())
            sinceMovesShown.start();
        if (sinceMovesShown.isValid() && sinceMovesShown.elapsed() > 1000)
            board.cmdWaza_Click(1);
        return true;
    };

    CallFriend();

    QCOMPARE(int(FriendChoice), int(kMoveBossToMeeting));
    QCOMPARE(int(ActiveEffect), int(kMoveBossToMeeting));
}

void BoardFriendsTest::codesThatNameNoMoveDoNothing() {
    FriendPanelSession session;
    ScriptedPlayer scripted;
    for (const Int16 code : {Int16(0), Int16(-1), Int16(13), Int16(20), Int16(81), Int16(211),
                             Int16(721), Int16(-11)}) {
        CarryOutMove(code);
        QCOMPARE(int(ActiveEffect), int(kNoEffect));
        QCOMPARE(int(PayrollEffect), int(kNoEffect));
        QCOMPARE(int(ClosingHour), 17);
    }
    QVERIFY(scripted.boardGame().messages.isEmpty());
}

// The named codes must be the ones the move buttons make: friend times ten plus the button.
void BoardFriendsTest::eachButtonOfEachFriendNamesOneMove() {
    QList<int> fromButtons;
    for (Int16 heroine = kFirstFriend; heroine <= kLastFriend; ++heroine)
        for (int button = 0; button < 2; ++button) {
            const Int16 code = moveCodeFor(heroine, button);
            QCOMPARE(int(friendOfMove(code)), int(heroine));
            fromButtons << code;
        }
    QCOMPARE(fromButtons, QList<int>(kMoveCodes.begin(), kMoveCodes.end()));
    QCOMPARE(fromButtons, (QList<int>{11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62, 71, 72}));
}

QTEST_MAIN(BoardFriendsTest)
#include "tst_board_friends.moc"
