/*
 * Tests the nine-page rules walkthrough shown in the board's message area. It covers the picture
 * beside each page, opening the rules from Label5 in the middle of a walk, and keeping them shut
 * when that label is disabled. Each test runs a board session with a scripted player that answers
 * pages, plus a before hook that records or steers what the window shows at each wait.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "support/BoardSession.h"
#include "support/ScriptedPlayer.h"
#include "ui/ClickableLabel.h"

#include <QtTest>

using namespace QVN;

// The rules pages in the board's message area.
class BoardRulesPagesTest : public QObject {
    Q_OBJECT
private slots:
    void rulesPagesShowTheirPictures();
    void rulesOpenedDuringAWalkAndTheLastArrowSteps();
    void rulesStayClosedOnceLabelIsDisabled();
};

void BoardRulesPagesTest::rulesPagesShowTheirPictures() {
    BoardSession session;
    SetUpWorkGame();
    WorkGame& window = session.window();
    QList<qint64> pictures;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    // Records the picture only while the arrow label shows, which is when a page waits to be
    // dismissed.
    player.before = [&](WorkGame& shown) {
        if (shown.lblYajirusi->isVisible())
            pictures << pictureKey(shown.MesseIMG);
        return false;
    };
    ShowWorkGameRules();
    // A second run must repeat the first, so pages 9 to 17 are checked against the same
    // expectations as pages 0 to 8.
    ShowWorkGameRules();
    // The pieces show whichever animation frame is on when the page before is dismissed.
    const auto frames = [](const std::array<QLabel*, 3>& piece) {
        return QSet<qint64>{pictureKey(piece[1]), pictureKey(piece[2])};
    };
    // Expected picture keys for one round, indexed by the page number modulo 9.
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
    // The eighth page holds exactly three lines.
    QCOMPARE(player.messages[7].count(QStringLiteral("\r\n")), 2);
    QCOMPARE(player.messages[8],
             QStringLiteral("終業時刻までにすべての仕事を片付けるか、終業時刻になったときにやり"
                            "残している仕事が3件以内であれば、ゲームクリアとなります。\r\n終業"
                            "時刻になったとき、やり残した仕事が4件以上あると、ゲームオーバーで"
                            "す。"));
    // After the last page the arrow is hidden and the message area is emptied.
    QVERIFY(!window.lblYajirusi->isVisible());
    QVERIFY(window.Label3->text().isEmpty());
}

// The rules open while the game waits for an arrow; the arrow that dismisses the last page
// is also the walk's next step.
void BoardRulesPagesTest::rulesOpenedDuringAWalkAndTheLastArrowSteps() {
    BoardSession session;
    SetUpWorkGame();
    emptyBoard();
    ActiveEffect = kMovePlayerDouble;
    // Rolling waits for the walk to start, OpenRules waits for the first page, InRules lets pages
    // be answered until the last one, and Walking steps left to the end.
    enum class Phase { Rolling, OpenRules, InRules, Walking } phase = Phase::Rolling;
    int steps = 0;
    int arrowsAfterRules = 0;
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    player.before = [&](WorkGame& window) {
        switch (phase) {
        case Phase::Rolling:
            if (walking()) {
                // With DiceStop 3, for instance, the walk has 4 steps.
                steps = DiceStop + 1;
                phase = Phase::OpenRules;
                // Queued on a zero timer so the click on Label5 reaches the window from the event
                // loop while the game waits for an arrow, not from inside this hook.
                QTimer::singleShot(0, &window,
                                   [&window] { QTest::mouseClick(window.Label5, Qt::LeftButton); });
            }
            // True once walking, so the scripted player leaves the arrow wait alone.
            return walking();
        case Phase::OpenRules:
            if (window.lblYajirusi->isVisible())
                phase = Phase::InRules;
            return true;
        case Phase::InRules:
            if (window.lblYajirusi->isVisible() &&
                window.Label3->text().startsWith(QStringLiteral("終業時刻までに"))) {
                // Down both dismisses the last page and takes the walk's first step, from (24, 0)
                // to (24, 1).
                QTest::keyClick(&window, Qt::Key_Down);
                phase = Phase::Walking;
                return true;
            }
            // Between pages the hook holds the wait. While an earlier page shows, false lets the
            // scripted player answer it.
            return !window.lblYajirusi->isVisible();
        case Phase::Walking:
            if (!walking())
                return false;
            ++arrowsAfterRules;
            QTest::keyClick(&window, Qt::Key_Left);
            return true;
        }
        return false;
    };
    PlayerTurn();
    QCOMPARE(phase, Phase::Walking);
    QCOMPARE(player.messages.size(), 8); // the ninth page went by with the arrow
    QCOMPARE(arrowsAfterRules, steps - 1);
    // One Down and steps - 1 Lefts: with 4 steps the player ends at (21, 1).
    QCOMPARE(QPoint(PlayerX, PlayerY), QPoint(24 - (steps - 1), 1));
}

void BoardRulesPagesTest::rulesStayClosedOnceLabelIsDisabled() {
    BoardSession session;
    SetUpWorkGame();
    ScriptedPlayer scripted; // answers any page, should one open
    const BoardGamePlayer& player = scripted.boardGame();
    // A mouse click on a disabled widget is not delivered. The direct Label5_Click call shows that
    // the handler also refuses to open the rules.
    session.window().Label5->setEnabled(false);
    QTest::mouseClick(session.window().Label5, Qt::LeftButton);
    session.window().Label5_Click();
    QVERIFY(player.messages.isEmpty());
}

QTEST_MAIN(BoardRulesPagesTest)
#include "tst_board_rules_pages.moc"
