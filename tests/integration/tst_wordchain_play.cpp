#include "core/GameState.h"
#include "minigames/MiniGames.h"
#include "minigames/wordchain/WordChainThemes.h"
#include "minigames/wordchain/YamateGame.h"
#include "platform/TextFiles.h"
#include "support/FakeAudioEngine.h"
#include "support/MessageBoxes.h"
#include "support/TestEnvironment.h"
#include "ui/ClickableLabel.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kThemeAnnouncement = QStringLiteral("今回のテーマは");

// Plays the word-chain window the way a person does: turns the rules pages (a click on the
// first, a key on the second), remembers every word said in the current attempt, and answers
// with a correct word not yet said, or not at all in the attempts it is told to throw away.
class WordChainPlayer : public QObject {
public:
    WordChainPlayer(FakeAudioEngine& audio, const QString& themeFile) : m_audio(audio) {
        auto reader = platform::FieldReader::open(themeFile);
        if (reader)
            for (const QVN::WordChainTheme& theme : QVN::ReadWordChainThemes(*reader))
                for (const QString& word : theme.words)
                    if (!word.startsWith(QChar(0xFF0A)))
                        m_correct[theme.title].insert(word);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, &WordChainPlayer::tick);
        m_timer.start();
    }

    int silentAttempts = 0;  // the first attempts in which the player never answers
    int giveUpInAttempt = 0; // presses "GIVE UP!" when offered in this attempt (0: never)

    int attempts = 0;
    int firstAttemptOfferingGiveUp = 0;
    QStringList verdicts;
    QStringList wordsShown; // every word said and every candidate offered

private:
    void tick() {
        if (m_audio.openMidi == QStringLiteral("wgfanf.mid"))
            m_audio.finishPiece();
        if (!SharedForm<YamateGame>::IsLoaded())
            return;
        YamateGame& window = SharedForm<YamateGame>::get();
        watch(window);
        if (window.Label4->isVisible() && window.Label4->text() != m_rulesTurned) {
            m_rulesTurned = window.Label4->text();
            if (++m_pagesTurned == 1)
                QTest::mouseClick(window.Label4, Qt::LeftButton);
            else
                QTest::keyClick(&window, Qt::Key_Space);
        }
        if (window.Command2->isVisible()) {
            if (!firstAttemptOfferingGiveUp)
                firstAttemptOfferingGiveUp = attempts;
            if (attempts == giveUpInAttempt)
                QTest::mouseClick(window.Command2, Qt::LeftButton);
        }
        const bool asked = window.Command1[0]->isVisible();
        if (asked && !m_answered && attempts > silentAttempts)
            answer(window);
        m_answered = asked && (m_answered || attempts > silentAttempts);
    }

    void watch(YamateGame& window) {
        const QString said = window.Label2->text();
        if (said != m_lastSaid) {
            m_lastSaid = said;
            if (said.startsWith(kThemeAnnouncement)) {
                ++attempts;
                m_theme = said.mid(kThemeAnnouncement.size()).chopped(1);
                m_said.clear();
            } else if (!said.isEmpty()) {
                m_said.insert(said);
                wordsShown << said;
            }
        }
        const QString verdict = window.Label3->text();
        if (verdict != m_lastVerdict && !verdict.isEmpty()) {
            verdicts << verdict;
            m_lastSaid.clear(); // the next attempt may announce the same theme again
        }
        m_lastVerdict = verdict;
    }

    void answer(YamateGame& window) {
        for (QPushButton* button : window.Command1) {
            wordsShown << button->text();
            if (m_correct[m_theme].contains(button->text()) && !m_said.contains(button->text())) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    }

    FakeAudioEngine& m_audio;
    QTimer m_timer;
    QHash<QString, QSet<QString>> m_correct;
    QString m_theme;
    QSet<QString> m_said;
    QString m_lastSaid;
    QString m_lastVerdict;
    QString m_rulesTurned;
    int m_pagesTurned = 0;
    bool m_answered = false;
};

} // namespace

class WordChainPlayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scriptedPlayerWinsWithTheShippedThemes();
    void outAnswerStartsANewAttempt();
    void giveUpIsOfferedFromTheSixthAttemptAndSkipsTheFanfare();
    void themeWithTooFewCorrectWordsEndsTheAttemptAtOnce();
    void missingThemeFileSkipsTheGame();

private:
    QString writeThemes(const QByteArray& text);
    int claps() const { return int(m_audio->wavesPlayed.count(QStringLiteral("ygwav1.wav"))); }

    std::unique_ptr<TestEnvironment> m_environment;
    FakeAudioEngine* m_audio = nullptr;
    QTemporaryDir m_directory;
    QString m_previousDirectory;
};

void WordChainPlayTest::init() {
    m_environment = std::make_unique<TestEnvironment>();
    m_audio = &FakeAudioEngine::install();
    m_previousDirectory = QDir::currentPath();
    QDir::setCurrent(m_directory.path());
    QFile::remove(m_directory.filePath("YamateG.K"));
}

void WordChainPlayTest::cleanup() {
    SharedForm<YamateGame>::Unload();
    SharedForm<MainMessage>::Unload();
    SharedForm<MainPicture>::Unload();
    QDir::setCurrent(m_previousDirectory);
    m_environment.reset();
}

QString WordChainPlayTest::writeThemes(const QByteArray& text) {
    QFile file(m_directory.filePath("YamateG.K"));
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return file.fileName();
}

void WordChainPlayTest::scriptedPlayerWinsWithTheShippedThemes() {
    const QString shipped = QFINDTESTDATA("../../assets/data/YamateG.K");
    QVERIFY(QFile::copy(shipped, m_directory.filePath("YamateG.K")));
    SharedForm<MainMessage>::get();
    SharedForm<MainPicture>::get();
    WordChainPlayer player(*m_audio, shipped);

    QVN::PlayWordChainGame();

    QVERIFY(!SharedForm<MainMessage>::IsLoaded());
    QVERIFY(!SharedForm<MainPicture>::IsLoaded());
    QCOMPARE(int(QVN::WordChainActive), 0);
    QCOMPARE(player.attempts, 1);
    QCOMPARE(player.verdicts, QStringList(5, QStringLiteral("セーフ！")));
    QCOMPARE(claps(), 5 * 4 * 2);
    QCOMPARE(m_audio->midiPlayed, (QStringList{"yamate.mid", "wgfanf.mid"}));
    for (const QString& word : player.wordsShown)
        QVERIFY2(!word.startsWith(QChar(0xFF0A)), qPrintable(word));
}

void WordChainPlayTest::outAnswerStartsANewAttempt() {
    WordChainPlayer player(*m_audio, writeThemes("色,赤,青,黄,緑,白,黒,＊犬,＊猫,＊鳥,//\n"));
    player.silentAttempts = 1;

    QVN::PlayWordChainGame();

    QCOMPARE(player.attempts, 2);
    QCOMPARE(player.verdicts, (QStringList{"時間切れ！アウト！", "トライアゲイン！", "セーフ！"}));
    QVERIFY(m_audio->midiPlayed.contains(QStringLiteral("wgfanf.mid")));
}

void WordChainPlayTest::giveUpIsOfferedFromTheSixthAttemptAndSkipsTheFanfare() {
    WordChainPlayer player(*m_audio, writeThemes("色,赤,青,黄,緑,白,黒,＊犬,＊猫,＊鳥,//\n"));
    player.silentAttempts = 99;
    player.giveUpInAttempt = 6;

    QVN::PlayWordChainGame();

    QCOMPARE(player.firstAttemptOfferingGiveUp, 6);
    QCOMPARE(player.attempts, 6);
    QCOMPARE(int(QVN::GiveUpPressed), -1);
    QCOMPARE(int(QVN::WordChainActive), 0);
    QCOMPARE(claps(), 5 * 4 * 2); // none in the sixth attempt
    QVERIFY(!m_audio->midiPlayed.contains(QStringLiteral("wgfanf.mid")));
}

void WordChainPlayTest::themeWithTooFewCorrectWordsEndsTheAttemptAtOnce() {
    WordChainPlayer player(*m_audio, writeThemes("色,赤,青,黄,＊犬,＊猫,＊鳥,＊馬,＊牛,＊羊,//\n"));
    player.giveUpInAttempt = 6;

    QVN::PlayWordChainGame();

    QCOMPARE(player.attempts, 6);
    QCOMPARE(claps(), 0);
    QCOMPARE(player.verdicts, QStringList(5, QStringLiteral("トライアゲイン！")));
}

void WordChainPlayTest::missingThemeFileSkipsTheGame() {
    MessageBoxAnswerer boxes;
    SharedForm<MainMessage>::get();

    QVN::PlayWordChainGame();

    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains(QStringLiteral("YamateG.K")));
    QVERIFY(!SharedForm<YamateGame>::IsLoaded());
    QVERIFY(SharedForm<MainMessage>::IsLoaded());
    QVERIFY(m_audio->midiPlayed.isEmpty());
}

QTEST_MAIN(WordChainPlayTest)
#include "tst_wordchain_play.moc"
