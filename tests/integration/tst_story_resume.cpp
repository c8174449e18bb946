/*
 * Stores a save code and two picks in the settings, then plays the real story with each chapter
 * replaced by a recorder, to check where a continued game starts and what state it brings.
 * recordChapter appends to the file-scope played list, so init clears it and each row gets a fresh
 * environment. One test checks the first chapter and the route-dependent chapters for each save
 * code. The other runs the real night-out chapter to check the choice offered and the ending it
 * picks.
 */
#include "core/Main.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "ui/StoryWindows.h"

#include <QtTest>

using QVN::Int16;

namespace {

// Each chapter the story reaches, with the branching state it found on entry.
QStringList played;

// Chapter indexes names from 0 to 8, and the entry records the state the chapter finds on entry:
// with CandidateHeroine[1] at 2, [2] at 0 and RouteBranch 0, chapter 2 appends "FirstBigJob 2/0
// route 0".
template <int Chapter> void recordChapter() {
    static const char* const names[] = {"Joining",     "Rooftop",      "FirstBigJob",
                                        "TeaBreak",    "KaraokeNight", "TrainingDay",
                                        "DirectorJob", "NightOut",     "Verdict"};
    played << QStringLiteral("%1 %2/%3 route %4")
                  .arg(QLatin1String(names[Chapter]))
                  .arg(QVN::CandidateHeroine[1])
                  .arg(QVN::CandidateHeroine[2])
                  .arg(QVN::RouteBranch);
}

void nothing() {}

// The real settings window, every chapter recorded, no epilogue or summary.
QVN::StoryProcedures recordedStory() {
    // Starts from the real procedures so the settings window stays real, then swaps every chapter
    // for its recorder and both closing steps for nothing, so Verdict is the last thing recorded.
    QVN::StoryProcedures story = QVN::gameStory();
    story.PlayChapterJoining = &recordChapter<0>;
    story.PlayChapterRooftop = &recordChapter<1>;
    story.PlayChapterFirstBigJob = &recordChapter<2>;
    story.PlayChapterTeaBreak = &recordChapter<3>;
    story.PlayChapterKaraokeNight = &recordChapter<4>;
    story.PlayChapterTrainingDay = &recordChapter<5>;
    story.PlayChapterDirectorJob = &recordChapter<6>;
    story.PlayChapterNightOut = &recordChapter<7>;
    story.PlayChapterVerdict = &recordChapter<8>;
    story.PlayEpilogue = &nothing;
    story.ShowCompletionSummary = &nothing;
    return story;
}

// Writes the three keys a continued game reads back: the save code and the two picks.
void storeSave(const QString& code, const QString& first, const QString& second) {
    QVN::writeKey(QVN::Key::FormColor, code);
    QVN::writeKey(QVN::Key::FormLocate1, first);
    QVN::writeKey(QVN::Key::FormLocate2, second);
}

} // namespace

class StoryResumeTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh environment for each row, and played cleared, since the list lives at file scope and
    // every row appends to it.
    void init() {
        m_environment.emplace();
        FakeAudioEngine::install();
        played.clear();
    }
    void cleanup() {
        ui::unloadStoryWindows();
        m_environment.reset();
    }

    void continuingPlaysFromTheSavedChapterWithTheSavedPicks_data();
    void continuingPlaysFromTheSavedChapterWithTheSavedPicks();
    void continuingAtTheLastSaveOffersTheRestoredHeroines_data();
    void continuingAtTheLastSaveOffersTheRestoredHeroines();

private:
    std::optional<TestEnvironment> m_environment;
};

// Each row stores a save code with its picks and names the first chapter expected, plus the one
// karaoke or training chapter expected, or empty for none. Only codes 113 and 123 expect one, and
// each keeps its saved route, 1 or 2.
void StoryResumeTest::continuingPlaysFromTheSavedChapterWithTheSavedPicks_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("firstChapter");
    QTest::addColumn<QString>("middleChapter");
    QTest::newRow("100") << "100"
                         << "0"
                         << "0"
                         << "Rooftop 0/0 route 0"
                         << "";
    QTest::newRow("101") << "101"
                         << "2"
                         << "0"
                         << "FirstBigJob 2/0 route 0"
                         << "";
    QTest::newRow("102") << "102"
                         << "3"
                         << "0"
                         << "TeaBreak 3/0 route 0"
                         << "";
    QTest::newRow("113") << "113"
                         << "1"
                         << "0"
                         << "KaraokeNight 1/0 route 1"
                         << "KaraokeNight 1/0 route 1";
    QTest::newRow("123") << "123"
                         << "2"
                         << "0"
                         << "TrainingDay 2/0 route 2"
                         << "TrainingDay 2/0 route 2";
    QTest::newRow("104") << "104"
                         << "3"
                         << "5"
                         << "DirectorJob 3/5 route 0"
                         << "";
    QTest::newRow("105") << "105"
                         << "1"
                         << "7"
                         << "NightOut 1/7 route 0"
                         << "";
}

void StoryResumeTest::continuingPlaysFromTheSavedChapterWithTheSavedPicks() {
    QFETCH(QString, code);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstChapter);
    QFETCH(QString, middleChapter);
    storeSave(code, first, second);
    ScriptedPlayer player;
    player.fillSettings({"山田", "太郎", "旧商事", "新興産業", true});

    QVN::playStory(recordedStory());

    QCOMPARE(played.first(), firstChapter);
    QVERIFY(played.last().startsWith(QStringLiteral("Verdict")));
    // The tea break decides the route in a full run; a resume past it keeps the saved one.
    const QStringList middles = played.filter(QRegularExpression("^(Karaoke|Training)"));
    QCOMPARE(middles, middleChapter.isEmpty() ? QStringList{} : QStringList{middleChapter});
}

// In these rows the answer picks the ending: button 1 gives the first pick, button 2 the second
// and button 3 gives 8. So picks 3/5 with button 2 give 5, and 12/-1 with button 1 give 12.
void StoryResumeTest::continuingAtTheLastSaveOffersTheRestoredHeroines_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("ending");
    QTest::newRow("accounting and labour, second")
        << "3"
        << "5" << 2
        << "経理の大河内さんだな。 / 勤労課の東雲さんみたいな子が… / "
           "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"
        << 5;
    QTest::newRow("personnel and education, partner")
        << "1"
        << "6" << 3
        << "人事のシホリンだな。 / 教育課のシオちゃんみたいな子が… / "
           "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"
        << 8;
    // A damaged store: the caption is only its ending, and the answer still picks a number.
    QTest::newRow("damaged picks, first")
        << "12"
        << "-1" << 1 << "だな。 / みたいな子が… / ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"
        << 12;
}

void StoryResumeTest::continuingAtTheLastSaveOffersTheRestoredHeroines() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, button);
    QFETCH(QString, offered);
    QFETCH(int, ending);
    storeSave("105", first, second);
    ScriptedPlayer player;
    player.fillSettings({"山田", "太郎", "旧商事", "新興産業", true});
    player.queueChoice(button);
    QVN::StoryProcedures story = recordedStory();
    // Only the night-out chapter runs for real, so its choice is offered while the rest stay
    // recorded; save code 105 resumes there, as the first test's rows expect.
    story.PlayChapterNightOut = QVN::gameStory().PlayChapterNightOut;

    QVN::playStory(story);

    QCOMPARE(player.choicesOffered, QStringList{offered});
    QCOMPARE(QVN::EndingHeroine, static_cast<Int16>(ending));
    QCOMPARE(QVN::RouteBranch, Int16{0});
    QVERIFY(played.last().startsWith(QStringLiteral("Verdict")));
}

QTEST_MAIN(StoryResumeTest)
#include "tst_story_resume.moc"
