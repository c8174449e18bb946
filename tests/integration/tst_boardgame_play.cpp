/*
 * Plays complete work games through the real window with a ScriptedPlayer driving the board, then
 * checks the messages it saw, the music and sounds played, the clock and the work left. Each test
 * opens a BoardSession for a stage, sets the scripted player's goal and friend calls, and uses its
 * before hook to sample window state each time it is called.
 */
#include "boardgame/BoardGame.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "core/GOverform.h"
#include "platform/Pacing.h"
#include "platform/ProgramEnd.h"
#include "state/SettingsKeys.h"
#include "support/BoardSession.h"
#include "support/ScriptedPlayer.h"
#include "ui/ClickableLabel.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

using namespace QVN;

namespace {

const QString kImeWarning =
    QStringLiteral("*** IMEがONになっていると遊べません！ IMEをOFFにしてください。 ***");

// The assistant's clear line with the player's family name put in.
QString clearMessage(const QString& familyName) {
    return speech(QStringLiteral("小夏"), QStringLiteral("やったね！") + familyName +
                                              QStringLiteral("君！！ 時間内に仕事が終わったわ。"));
}

} // namespace

// Whole games played through the real window by the scripted player.
class BoardGamePlayTest : public QObject {
    Q_OBJECT
private slots:
    void clearsAStageZeroGameAfterTheRules();
    void clearsAStageFourGameWithBothFriends();
    void losesAtClosingTimeAndReachesGameOver_data();
    void losesAtClosingTimeAndReachesGameOver();
};

void BoardGamePlayTest::clearsAStageZeroGameAfterTheRules() {
    BoardSession session;
    PlayerFamilyName = QStringLiteral("山田");
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    bool panelOpened = false;
    bool clearPicturesShown = false;
    // The friend panel must never open; clearPicturesShown is overwritten on every call while the
    // arrow and the second piece show, so it holds the last such sample.
    player.before = [&](WorkGame& window) {
        panelOpened = panelOpened || window.Frame2->isVisible();
        if (window.lblYajirusi->isVisible() && window.kona_piece[1]->isVisible())
            clearPicturesShown = window.kona_piece[0]->isVisible() && !window.Label5->isEnabled();
        return false;
    };

    PlayWorkGame();

    QVERIFY(player.messages.size() >= 10);
    QVERIFY(player.messages[0].startsWith(QStringLiteral("【「お仕事!お仕事!!ゲーム」の説明】")));
    QVERIFY(player.messages[8].startsWith(QStringLiteral("終業時刻までに")));
    QCOMPARE(player.messages.last(), clearMessage(QStringLiteral("山田")));
    // Ten messages in all, with the explanation first and the clear line last.
    QCOMPARE(player.messages.size(), 10);
    QVERIFY(!panelOpened);
    QVERIFY(clearPicturesShown);
    // Cleared in time: the clock is at or before 17:30 and at most three pieces of work remain,
    // the limit the losing test checks from the other side.
    QVERIFY(ClockHour <= 17.5F);
    QVERIFY(WorkLeft <= 3);
    QCOMPARE(session.audio.midiPlayed.first(), QStringLiteral("WorkFire.mid"));
    QCOMPARE(session.audio.midiPlayed.last(), QStringLiteral("wgfanf.mid"));
    // The fanfare is the last MIDI played, and none is left marked as current once the game
    // returns.
    QVERIFY(CurrentMidi.isEmpty());
    QVERIFY(session.audio.wavesPlayed.contains(QStringLiteral("wkgwv5.wav")));
    // Events are handled once more before checking that the work window has been unloaded.
    platform::doEvents();
    QVERIFY(!SharedForm<WorkGame>::isLoaded());
}

// Property's shredder first; reception's extension call then reopens her for a second sweep.
void BoardGamePlayTest::clearsAStageFourGameWithBothFriends() {
    BoardSession session(QStringLiteral("4"));
    CandidateHeroine = {0, 2, 4, 0};
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    player.friendCalls = {{2, 0}, {4, 0}};

    PlayWorkGame();

    QVERIFY(player.movesChosen.contains(kMoveShredderSweep));
    QVERIFY(player.movesChosen.contains(kMoveReopenFirstSlot));
    QVERIFY(player.movesChosen.count(kMoveShredderSweep) >= 2);
    QVERIFY(WorkLeft <= 3);
    QVERIFY(player.messages.last().startsWith(QStringLiteral("【小夏】\r\n「やったね！")));
}

// A player who walks around the work loses at closing time; with the input method left on, the
// warning opens every cycle, which counts the cycles.
void BoardGamePlayTest::losesAtClosingTimeAndReachesGameOver_data() {
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<QList<BoardGamePlayer::FriendCall>>("friendCalls");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<QString>("closing");
    QTest::newRow("stage 0") << "0" << QList<BoardGamePlayer::FriendCall>{} << 17 << "17:00";
    // The overtime row shows 20:00 as the closing time and has six more warning cycles than stage
    // 0.
    QTest::newRow("overtime") << "3" << QList<BoardGamePlayer::FriendCall>{{5, 1}} << 23 << "20:00";
}

void BoardGamePlayTest::losesAtClosingTimeAndReachesGameOver() {
    QFETCH(QString, sceneId);
    QFETCH(QList<BoardGamePlayer::FriendCall>, friendCalls);
    QFETCH(int, cycles);
    QFETCH(QString, closing);
    BoardSession session(sceneId);
    CandidateHeroine = {0, 1, 5, 0};
    ScriptedPlayer scripted;
    BoardGamePlayer& player = scripted.boardGame();
    player.setGoal(BoardGamePlayer::Goal::Lose);
    player.friendCalls = friendCalls;
    workGameWindow().setAttribute(Qt::WA_InputMethodEnabled, true);
    QString closingShown;
    player.before = [&](WorkGame& window) {
        // Keeps the closing-time label's last text before the game ended.
        closingShown = window.Label4->text();
        return false;
    };

    // The player takes a while over the game-over answer; the board left behind must not
    // answer for him through the animation phase the two windows share.
    int ticksThinking = 0;
    // Returns true for the first 99 ticks in which the game-over window shows its second button,
    // and false from the hundredth on.
    scripted.addHandler([&ticksThinking] {
        return SharedForm<GOverform>::isLoaded() &&
               SharedForm<GOverform>::get().Command1[1]->isVisible() && ++ticksThinking < 100;
    });

    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, PlayWorkGame());
    QCOMPARE(scripted.lines.size(), 2);        // the witch's offer and her farewell
    QCOMPARE(readKey(Key::NXTCHK), QString()); // quit, not undo

    QCOMPARE(player.messages.count(kImeWarning), cycles);
    // The loss lands half an hour after the closing hour, such as 17.5 for a 17:00 close.
    QCOMPARE(ClockHour, ClosingHour + 0.5F);
    QCOMPARE(closingShown, closing);
    // More than three pieces left, the other side of the limit the clearing test checks.
    QVERIFY(WorkLeft > 3);
}

QTEST_MAIN(BoardGamePlayTest)
#include "tst_boardgame_play.moc"
