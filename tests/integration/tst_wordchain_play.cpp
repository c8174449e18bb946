/*
 * Plays the word-chain minigame through ScriptedPlayer and WordChainMoves, with theme files
 * written into a temporary DataDirectory. The tests check the attempts, the verdict texts, clap
 * sounds and music. init builds a fresh environment, fake engine and data directory before each
 * test. cleanup unloads the game and story windows, then drops the data directory (restoring the
 * working directory) and the environment.
 */
#include "minigames/MiniGames.h"
#include "minigames/wordchain/YamateGame.h"
#include "state/GameState.h"
#include "support/DataDirectory.h"
#include "support/FakeAudioEngine.h"
#include "support/MessageBoxes.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "support/WordChainMoves.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/StoryWindows.h"

#include <QFile>
#include <QtTest>

namespace {

// A small hand-written theme shared by several tests, in the same comma-separated form as the
// shipped file; some entries carry a full-width asterisk.
const QByteArray kColours = "色,赤,青,黄,緑,白,黒,＊犬,＊猫,＊鳥,//\n";

} // namespace

class WordChainPlayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scriptedPlayerWinsWithTheShippedThemes();
    void outAnswerStartsANewAttempt();
    void giveUpIsOfferedFromTheSixthAttemptAndSkipsTheFanfare();
    void themeWithTooFewCorrectWordsEndsEachAttemptAtOnce_data();
    void themeWithTooFewCorrectWordsEndsEachAttemptAtOnce();
    void missingThemeFileSkipsTheGame();

private:
    // Claps are plays of ygwav1.wav; QStringList::count(value) counts equal entries.
    int claps() const { return int(m_audio->wavesPlayed.count(QStringLiteral("ygwav1.wav"))); }

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<DataDirectory> m_data;
    FakeAudioEngine* m_audio = nullptr;
};

void WordChainPlayTest::init() {
    m_environment = std::make_unique<TestEnvironment>();
    m_audio = &FakeAudioEngine::install();
    m_data = std::make_unique<DataDirectory>();
}

void WordChainPlayTest::cleanup() {
    QVN::unloadWordChainGame();
    ui::unloadStoryWindows();
    m_data.reset();
    m_environment.reset();
}

void WordChainPlayTest::scriptedPlayerWinsWithTheShippedThemes() {
    // QFINDTESTDATA finds the shipped theme file relative to the test's source, so the test runs
    // against the real data.
    QFile shipped(QFINDTESTDATA("../../assets/data/YamateG.K"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    m_data->write("YamateG.K", shipped.readAll());
    SharedForm<MainMessage>::get();
    SharedForm<MainPicture>::get();
    ScriptedPlayer player;
    WordChainMoves moves(player, m_audio);

    QVN::PlayWordChainGame();

    QVERIFY(!SharedForm<MainMessage>::isLoaded());
    QVERIFY(!SharedForm<MainPicture>::isLoaded());
    QCOMPARE(int(QVN::WordChainActive), 0);
    QCOMPARE(moves.attempts, 1);
    QCOMPARE(moves.verdicts, QStringList(5, QStringLiteral("セーフ！")));
    // Forty claps in all with the shipped themes and one attempt.
    QCOMPARE(claps(), 5 * 4 * 2);
    QCOMPARE(m_audio->midiPlayed, (QStringList{"yamate.mid", "wgfanf.mid"}));
    // U+FF0A is the full-width asterisk; starred entries of a theme must never appear among the
    // words shown.
    for (const QString& word : moves.wordsShown)
        QVERIFY2(!word.startsWith(QChar(0xFF0A)), qPrintable(word));
}

void WordChainPlayTest::outAnswerStartsANewAttempt() {
    m_data->write("YamateG.K", kColours);
    ScriptedPlayer player;
    WordChainMoves moves(player, m_audio);
    // The first attempt gives no answer and times out. That yields the three verdicts compared
    // below and then a win, which plays the fanfare.
    moves.silentAttempts = 1;

    QVN::PlayWordChainGame();

    QCOMPARE(moves.attempts, 2);
    QCOMPARE(moves.verdicts, (QStringList{"時間切れ！アウト！", "トライアゲイン！", "セーフ！"}));
    QVERIFY(m_audio->midiPlayed.contains(QStringLiteral("wgfanf.mid")));
}

void WordChainPlayTest::giveUpIsOfferedFromTheSixthAttemptAndSkipsTheFanfare() {
    m_data->write("YamateG.K", kColours);
    ScriptedPlayer player;
    WordChainMoves moves(player, m_audio);
    // No attempt ever answers, so every attempt ends out until the give-up pressed in the sixth
    // ends the game.
    moves.silentAttempts = 99;
    moves.giveUpInAttempt = 6;

    QVN::PlayWordChainGame();

    // The give-up choice must first appear in the sixth attempt, not earlier.
    QCOMPARE(moves.firstAttemptOfferingGiveUp, 6);
    QCOMPARE(moves.attempts, 6);
    QCOMPARE(int(QVN::GiveUpPressed), -1);
    QCOMPARE(int(QVN::WordChainActive), 0);
    QCOMPARE(claps(), 5 * 4 * 2); // none in the sixth attempt
    QVERIFY(!m_audio->midiPlayed.contains(QStringLiteral("wgfanf.mid")));
}

void WordChainPlayTest::themeWithTooFewCorrectWordsEndsEachAttemptAtOnce_data() {
    QTest::addColumn<int>("giveUpInAttempt");
    // The second row plays past a hundred outs before giving up in attempt 102.
    QTest::newRow("first offer") << 6;
    // A count of 100 attempts used to stand for giving up, so the hundred-and-first attempt
    // ended the game by itself.
    QTest::newRow("after a hundred outs") << 102;
}

void WordChainPlayTest::themeWithTooFewCorrectWordsEndsEachAttemptAtOnce() {
    QFETCH(int, giveUpInAttempt);
    // A theme with too few plain words: each attempt ends at once, without a clap.
    m_data->write("YamateG.K", "色,赤,青,黄,＊犬,＊猫,＊鳥,＊馬,＊牛,＊羊,//\n");
    ScriptedPlayer player;
    WordChainMoves moves(player, m_audio);
    moves.giveUpInAttempt = giveUpInAttempt;

    QVN::PlayWordChainGame();

    QCOMPARE(moves.attempts, giveUpInAttempt);
    QCOMPARE(claps(), 0);
    // One verdict per attempt except the last, which give-up ends; for 6 that is five equal
    // verdicts.
    QCOMPARE(moves.verdicts, QStringList(giveUpInAttempt - 1, QStringLiteral("トライアゲイン！")));
    QCOMPARE(int(QVN::GiveUpPressed), -1);
}

void WordChainPlayTest::missingThemeFileSkipsTheGame() {
    // No theme file is written, so the game shows one message box naming YamateG.K and returns
    // without loading its window or starting music.
    MessageBoxAnswerer boxes;
    SharedForm<MainMessage>::get();

    QVN::PlayWordChainGame();

    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains(QStringLiteral("YamateG.K")));
    QVERIFY(!SharedForm<YamateGame>::isLoaded());
    QVERIFY(SharedForm<MainMessage>::isLoaded());
    QVERIFY(m_audio->midiPlayed.isEmpty());
}

QTEST_MAIN(WordChainPlayTest)
#include "tst_wordchain_play.moc"
