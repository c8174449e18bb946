/*
 * Plays the volleyball minigame end to end with a VolleyballPlayer bot and the fake sound engine.
 * One test aims good tosses and checks what the window shows at the moment the win fanfare starts.
 * The other misses every ball, closes the window mid-game and expects platform::ProgramEnded to
 * come out of PlayVolleyballGame.
 */
#include "minigames/MiniGames.h"
#include "minigames/volleyball/VBallGame.h"
#include "platform/ProgramEnd.h"
#include "platform/Screen.h"
#include "state/GameState.h"
#include "support/FakeAudioEngine.h"
#include "support/TestEnvironment.h"
#include "support/VolleyballPlayer.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QLabel>
#include <QtTest>

class VolleyballGameTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void goodTossesWinOnceTheLastBallHasFlownToItsColleague();
    void missingEveryBallNeverWinsAndClosingTheWindowEndsTheProgram();
};

// QtTest runs this after each test function; unloading the game keeps the shared VBallGame window
// from carrying one test's state into the next.
void VolleyballGameTest::cleanup() {
    QVN::unloadVolleyballGame();
}

void VolleyballGameTest::goodTossesWinOnceTheLastBallHasFlownToItsColleague() {
    TestEnvironment environment;
    FakeAudioEngine& music = FakeAudioEngine::install();
    SharedForm<MainPicture>::get().show();
    SharedForm<MainMessage>::get().show();
    VolleyballPlayer player(music, VolleyballPlayer::Aim::GoodTosses);
    int countAtFanfare = -1;
    bool smallBallShown = false;
    int ballTopAtFanfare = 0;
    // The fanfare callback samples the counter label and the second ball at the moment the fanfare
    // starts. Ending the piece then lets the game's wait for the music move on.
    player.onFanfare = [&] {
        VBallGame& window = SharedForm<VBallGame>::get();
        countAtFanfare = window.Label2->text().toInt();
        smallBallShown = window.imgBall[1]->isVisible();
        ballTopAtFanfare = window.imgBall[1]->y();
        music.finishPiece();
        // The music keeper ticking before the wait notices must not bring the old tune back.
        window.Timer1_Timer();
    };
    QVN::PlayVolleyballGame();

    // After a win, PlayVolleyballGame has returned with the picture and message windows unloaded.
    QVERIFY(!SharedForm<MainPicture>::isLoaded());
    QVERIFY(!SharedForm<MainMessage>::isLoaded());
    QVERIFY(countAtFanfare >= 10);
    QVERIFY(smallBallShown);
    // The ball's top is compared in pixels, so -700 twips go through the same platform conversion
    // the window uses.
    QCOMPARE(ballTopAtFanfare, platform::twipsToPixels(-700));
    QCOMPARE(music.midiPlayed.first(), QStringLiteral("tkaisoku.mid"));
    QCOMPARE(music.midiPlayed.last(), QStringLiteral("wgfanf.mid"));
    QVERIFY(!music.midiPlaying());
}

void VolleyballGameTest::missingEveryBallNeverWinsAndClosingTheWindowEndsTheProgram() {
    TestEnvironment environment;
    FakeAudioEngine& music = FakeAudioEngine::install();
    VolleyballPlayer player(music, VolleyballPlayer::Aim::Misses);
    QStringList counts;
    int ballsToPlayer = 0;
    bool ballShown = false;
    QTimer watcher;
    watcher.setInterval(1);
    // Counts each appearance of the player's ball once. A tick that finds it shown after it was
    // hidden adds 1; ticks where it stays shown add nothing.
    connect(&watcher, &QTimer::timeout, [&] {
        const bool shown = SharedForm<VBallGame>::get().imgBall[0]->isVisible();
        ballsToPlayer += shown && !ballShown ? 1 : 0;
        ballShown = shown;
    });
    watcher.start();
    // After 1.5 s the label is recorded and the window closed while the game is still running.
    // That close is what must raise ProgramEnded below.
    QTimer::singleShot(1500, [&] {
        VBallGame& window = SharedForm<VBallGame>::get();
        counts << window.Label2->text();
        window.close();
    });
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, QVN::PlayVolleyballGame());
    // Exactly one reading, "0": the counter never moved while every ball was missed.
    QCOMPARE(counts, QStringList{QStringLiteral("0")});
    QVERIFY2(ballsToPlayer >= 3, qPrintable(QString::number(ballsToPlayer)));
    QVERIFY(!music.midiPlayed.contains(QStringLiteral("wgfanf.mid")));
    QVERIFY(!music.midiPlaying());
}

QTEST_MAIN(VolleyballGameTest)
#include "tst_volleyball_game.moc"
