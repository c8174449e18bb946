/*
 * Plays the karaoke minigame against a KaraokePlayer that either clicks the hinted calls or never
 * clicks, and checks the score text and the music played. KaraokeData gives each test a temporary
 * working directory, optionally holding KaraPat.txt, and restores the previous directory when it
 * goes. The last test leaves no engine installed and expects a warning and a skipped game.
 */
#include "minigames/MiniGames.h"
#include "minigames/karaoke/KaraokeGame.h"
#include "sound/AudioEngine.h"
#include "state/GameState.h"
#include "support/FakeAudioEngine.h"
#include "support/KaraokePlayer.h"
#include "support/MessageBoxes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A call on every fourth beat, the three calls in turn: 35 calls among the 140 scored slots.
QString fixturePattern() {
    QString pattern;
    // Slot 4 gives '2', slot 8 '3' and slot 12 '1', since the call is '1' plus (slot/4) mod 3;
    // slots 141 to 143 are all '0'.
    for (int slot = 1; slot <= 143; ++slot)
        pattern += slot % 4 == 0 ? QChar(u'1' + (slot / 4) % 3) : QChar(u'0');
    return pattern;
}

// Runs a test in a working directory of its own, with the same pattern three times over.
class KaraokeData {
public:
    // m_previous is read before the body changes directory, so it holds the caller's working
    // directory.
    explicit KaraokeData(bool withPatterns = true) : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_directory.path());
        if (!withPatterns)
            return;
        QFile file(m_directory.filePath(QStringLiteral("KaraPat.txt")));
        if (file.open(QIODevice::WriteOnly)) {
            const QByteArray pattern = fixturePattern().toLatin1();
            // The same pattern is written with a trailing comma, bare and in quotes, each ending
            // in CRLF, so the reader meets all three forms. If the file cannot be opened, the test
            // runs as if there were no pattern file.
            file.write(pattern + ",\r\n" + pattern + "\r\n\"" + pattern + "\"\r\n");
        }
    }
    // The destructor body runs before m_directory is destroyed, so the temporary directory is
    // removed only after the working directory has left it.
    ~KaraokeData() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_directory;
    QString m_previous;
};

} // namespace

class KaraokeGameTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void scoreComesFromTheCallsMadeDuringTheSong_data();
    void scoreComesFromTheCallsMadeDuringTheSong();
    void midiThatDoesNotPlaySkipsTheGameWithAWarning();
};

void KaraokeGameTest::cleanup() {
    QVN::unloadKaraokeGame();
}

void KaraokeGameTest::scoreComesFromTheCallsMadeDuringTheSong_data() {
    QTest::addColumn<bool>("followsHints");
    QTest::addColumn<bool>("withPatterns");
    QTest::addColumn<int>("songSixteenths");
    QTest::addColumn<QString>("score");
    QTest::newRow("following the hints") << true << true << 600 << "100点";
    QTest::newRow("never clicking") << false << true << 600 << "75点";
    // With no pattern file, this row expects full marks even though the player never clicks.
    QTest::newRow("no pattern file") << false << false << 600 << "100点";
    // The song stops in slot 75: the 17 calls due from slot 76 on are missed.
    QTest::newRow("song ending early") << true << true << 300 << "88点";
}

void KaraokeGameTest::scoreComesFromTheCallsMadeDuringTheSong() {
    QFETCH(bool, followsHints);
    QFETCH(bool, withPatterns);
    QFETCH(int, songSixteenths);
    QFETCH(QString, score);
    TestEnvironment environment;
    KaraokeData data(withPatterns);
    FakeAudioEngine& music = FakeAudioEngine::install();
    KaraokePlayer player(music,
                         followsHints ? KaraokePlayer::Style::FollowsHints
                                      : KaraokePlayer::Style::NeverClicks,
                         songSixteenths);
    QVN::PlayKaraokeGame();
    QCOMPARE(player.score(), score);
    QStringList expectedMusic{"charge.mid", "LLWork3.mid"};
    // The fanfare is expected only after a full score.
    if (score == QStringLiteral("100点"))
        expectedMusic << "wgfanf.mid";
    QCOMPARE(music.midiPlayed, expectedMusic);
}

void KaraokeGameTest::midiThatDoesNotPlaySkipsTheGameWithAWarning() {
    TestEnvironment environment;
    KaraokeData data;
    // This engine drives the player but is never installed. installEngine(nullptr) leaves the game
    // with no engine, which must produce the warning and leave the score label hidden.
    FakeAudioEngine notPlaying;
    KaraokePlayer player(notPlaying, KaraokePlayer::Style::FollowsHints);
    sound::installEngine(nullptr);
    MessageBoxAnswerer boxes;
    QVN::PlayKaraokeGame();
    QCOMPARE(boxes.captions, QStringList{QStringLiteral("Quorvin")});
    QCOMPARE(boxes.texts.value(0),
             QStringLiteral("エラー:お使いのパソコンがMIDI演奏に対応していないため、\r\n"
                            "ミニゲームをスキップして次に進みます。"));
    QVERIFY(!SharedForm<KaraokeGame>::get().lbltensuu->isVisible());
}

QTEST_MAIN(KaraokeGameTest)
#include "tst_karaoke_game.moc"
