#include "core/Main.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/StoryPlaythrough.h"
#include "support/TestEnvironment.h"
#include "ui/StoryWindows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The story's lines read as a player reads them: every route, start to end, with the company
// boxes left empty. A new game needs both names, but continuing does not, so a player can
// empty a box and go on; no line may then be left with a particle that belonged to the
// missing name ("「の勤労課として", "一週間。の部長").
namespace {

// A particle that follows nothing: at the start of a line or of a quote, or right after
// punctuation, and itself followed by a word (a kanji or katakana). Particles followed by kana
// begin ordinary words ("、のど", "。もう", "で、"), so they are left alone, and so are は and
// も after a comma, which pick out a word the speaker repeats ("意外と、は余計だよ").
const QRegularExpression kDanglingParticle(
    QStringLiteral("(?:(?<=^|[「『（。！？…―\\s])(?:は|も)"
                   "|(?<=^|[「『（、。！？…―\\s])(?:の|を|が|に|へ|で|と|から|より))"
                   "(?=[\\x{4E00}-\\x{9FFF}\\x{30A1}-\\x{30FA}])"));

QString danglingParticleIn(const QString& line) {
    return kDanglingParticle.match(line).captured(0);
}

// Stands in for the settings window: the player's names, both company boxes empty, a new game.
void settingsWithEmptyCompanyBoxes() {
    QVN::writeKey(QVN::Key::OldCompany, QString());
    QVN::writeKey(QVN::Key::NewCompany, QString());
    QVN::PlayerFamilyName = QStringLiteral("山田");
    QVN::PlayerGivenName = QStringLiteral("太郎");
    QVN::SavedScene.clear();
}

// With QVN_STORY_TRANSCRIPTS set to a directory, each route's lines are written there, one
// file per route, for reading the story start to end.
void keepTranscript(const QString& route, const QStringList& lines) {
    const QString directory = qEnvironmentVariable("QVN_STORY_TRANSCRIPTS");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    QFile file(QDir(directory).filePath(route + QStringLiteral(".txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(lines.join(QStringLiteral("\n\n")).toUtf8());
}

} // namespace

class StoryTextTest : public QObject {
    Q_OBJECT
private slots:
    void danglingParticlesAreFound_data();
    void danglingParticlesAreFound();
    void routesReadWellWithEmptyCompanyNames_data();
    void routesReadWellWithEmptyCompanyNames();
    void cleanup();
};

void StoryTextTest::danglingParticlesAreFound_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("particle");
    QTest::newRow("quote opens on a particle") << "「の勤労課として言わせてもらいます」"
                                               << "の";
    QTest::newRow("line opens on a particle") << "を辞めての門をくぐったあの日"
                                              << "を";
    QTest::newRow("particle after a full stop") << "一週間。の部長の椅子にも"
                                                << "の";
    QTest::newRow("particle after a comma") << "妙なしきたりといい、の毎日は"
                                            << "の";
    QTest::newRow("speaker label, then the quote") << "【菜穂】\r\n「の勤労課として」"
                                                   << "の";
    QTest::newRow("word after a comma") << "それじゃ山田くん、のど鍛えといてよ？"
                                        << "";
    QTest::newRow("colloquial opener") << "で、聞きたいことって？"
                                       << "";
    QTest::newRow("name in place") << "「新興産業の勤労課として」"
                                   << "";
}

void StoryTextTest::danglingParticlesAreFound() {
    QFETCH(QString, line);
    QFETCH(QString, particle);
    QCOMPARE(danglingParticleIn(line), particle);
}

void StoryTextTest::routesReadWellWithEmptyCompanyNames_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("personnel") << QStringList{"オーバーハンドで投げ返す", "給湯室",
                                              "ロックとか、歌謡曲だな。", "人事のシホリンだな。"};
    QTest::newRow("property") << QStringList{"アンダーハンドで投げ返す", "自動販売機",
                                             "ワープロのほうが苦手だな。",
                                             "管財課のすみれちゃんだな。"};
    QTest::newRow("accounting") << QStringList{
        "もって行く", "給湯室", "アニメとか、ゲーム音楽かな。", "経理の大河内さんだな。"};
    QTest::newRow("reception") << QStringList{"アンダーハンドで投げ返す", "給湯室",
                                              "ロックとか、歌謡曲だな。",
                                              "受付のここなちゃんみたいな子が…"};
    QTest::newRow("labour") << QStringList{"オーバーハンドで投げ返す", "給湯室",
                                           "アニメとか、ゲーム音楽かな。",
                                           "勤労課の東雲さんみたいな子が…"};
    QTest::newRow("education") << QStringList{
        "もって行く", "自動販売機", "表計算のほうが苦手だな。", "教育課のシオちゃんみたいな子が…"};
    QTest::newRow("secretary") << QStringList{"オーバーハンドで投げ返す", "自動販売機",
                                              "ワープロのほうが苦手だな。",
                                              "秘書の北条さんみたいな子が…"};
    QTest::newRow("partner") << QStringList{"もって行く", "給湯室", "ロックとか、歌謡曲だな。",
                                            "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"};
}

void StoryTextTest::routesReadWellWithEmptyCompanyNames() {
    QFETCH(QStringList, answers);
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    StoryPlaythrough game(audio, answers, false);
    // Every job cleared: this reads the story, not the board game, and a lost game would end
    // the run in the game-over window.
    game.player().boardGame().setGoal(BoardGamePlayer::Goal::Clear);
    QVN::StoryProcedures story = QVN::gameStory();
    story.ShowSettings = &settingsWithEmptyCompanyBoxes;

    QVN::playStory(story);

    const QStringList& lines = game.player().lines;
    keepTranscript(QString::fromLatin1(QTest::currentDataTag()), lines);
    QCOMPARE(game.player().choicesMade, answers);
    QVERIFY2(!QVN::readKey(QVN::Key::FormSize).isEmpty(), "the epilogue was not reached");
    for (const QString& line : lines)
        QVERIFY2(danglingParticleIn(line).isEmpty(), qPrintable(line));
}

void StoryTextTest::cleanup() {
    ui::unloadStoryWindows();
}

QTEST_MAIN(StoryTextTest)
#include "tst_story_text.moc"
