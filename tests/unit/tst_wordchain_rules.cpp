/*
 * Unit tests for the word-chain minigame's rules. The first tests read theme records from text,
 * the data directory and the shipped asset. The rest check how many laps a theme allows and how a
 * WordChainAttempt treats the player's answers. The helpers build themes of numbered correct words
 * and marked decoys, and repeat fillOptions until a wanted kind of word is offered. Tests that
 * call fillOptions, judge or pickColleagueWord first set up a TestEnvironment.
 */
#include "minigames/wordchain/WordChainAttempt.h"
#include "minigames/wordchain/WordChainThemes.h"
#include "platform/TextFiles.h"
#include "support/DataDirectory.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using QVN::WordChainAttempt;
using QVN::WordChainTheme;
using QVN::WordKind;

namespace {

std::vector<WordChainTheme> read(const QString& text) {
    // Parses the text with the same reader readWordChainThemes takes from a file, so each case
    // tests only the record rules.
    platform::FieldReader reader(text);
    return QVN::readWordChainThemes(reader);
}

// Builds prefix1 through prefixcount, so a count of 0 gives an empty list and theme(0, 0) has no
// words.
QStringList numbered(const QString& prefix, int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << prefix + QString::number(i);
    return words;
}

// A theme of the given numbers of correct words ("c1"...) and decoys ("＊d1"...).
WordChainTheme theme(int correct, int decoys) {
    return {QStringLiteral("テーマ"), numbered("c", correct) + numbered("＊d", decoys)};
}

// Fills the options until one of them holds a word of the wanted kind; its option number.
int offeredOption(WordChainAttempt& attempt, WordKind wanted) {
    // Each round refills and rechecks, so the function only returns once the attempt offers a word
    // whose kind matches.
    for (;;) {
        attempt.fillOptions();
        for (int option = 1; option <= WordChainAttempt::kOptions; ++option) {
            const QString word = attempt.optionWord(option);
            // The shown word is matched against every word, since an option holds text rather than
            // a word number.
            for (int number = 1; number <= attempt.wordCount(); ++number)
                if (attempt.word(number) == word && attempt.kind(number) == wanted)
                    return option;
        }
    }
}

} // namespace

class WordChainRulesTest : public QObject {
    Q_OBJECT
private slots:
    void themeFileRecords_data();
    void themeFileRecords();
    void themesAndWordsPastTheLimitsAreSkipped();
    void missingOrEmptyThemeFileGivesNothing();
    void lapsFollowThemeSize_data();
    void lapsFollowThemeSize();
    void themeWithTooFewCorrectWordsPlaysNoLap();
    void decoyIsShownWithoutItsMark();
    void verdictsOfThePlayersAnswer();
    void colleaguesOnlySayFreshCorrectWords();
    void optionsAlwaysOfferAFreshCorrectWord();
    void shippedThemesServeFiveFullLaps();
};

void WordChainRulesTest::themeFileRecords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("wordCounts");
    // A record ends at "//", not at a line end, so this one spans three lines; " 新宿 " and "＊中野"
    // are kept, giving 4 words.
    QTest::newRow("records over lines")
        << "山手線の駅名\r\n東京,品川, 新宿 \r\n＊中野\r\n//\r\n果物,りんご,//\n"
        << QStringList{"山手線の駅名", "果物"} << QList<int>{4, 1};
    QTest::newRow("quoted fields keep commas")
        << "\"A,B\",\"x,y\",z,//" << QStringList{"A,B"} << QList<int>{2};
    // Text ending inside a record still yields that record.
    QTest::newRow("last record without its end")
        << "一,a,b,//\n二,c,d" << QStringList{"一", "二"} << QList<int>{2, 2};
    QTest::newRow("empty words skipped") << "一,a,,b,//" << QStringList{"一"} << QList<int>{2};
}

void WordChainRulesTest::themeFileRecords() {
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, wordCounts);
    const auto themes = read(text);
    QCOMPARE(int(themes.size()), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(themes[i].title, titles[i]);
        QCOMPARE(int(themes[i].words.size()), wordCounts[i]);
    }
}

void WordChainRulesTest::themesAndWordsPastTheLimitsAreSkipped() {
    // The first record holds 95 words and is followed by 11 more themes, so both limits are
    // exceeded.
    QString text = "長い," + numbered("w", 95).join(',') + ",//\n";
    for (int i = 2; i <= 12; ++i)
        text += QStringLiteral("テーマ%1,a,b,//\n").arg(i);
    const auto themes = read(text);
    QCOMPARE(int(themes.size()), QVN::kMaxWordChainThemes);
    QCOMPARE(int(themes[0].words.size()), QVN::kMaxWordsPerTheme);
    // Words keep their order and the excess is dropped, so the theme ends at w90.
    QCOMPARE(themes[0].words.last(), QStringLiteral("w90"));
    QCOMPARE(themes[1].title, QStringLiteral("テーマ2"));
    // Themes also stay in file order, with テーマ10 at index 9.
    QCOMPARE(themes[9].title, QStringLiteral("テーマ10"));
}

void WordChainRulesTest::missingOrEmptyThemeFileGivesNothing() {
    DataDirectory data;
    // With no theme file, nothing is loaded; whitespace alone is treated the same way.
    QVERIFY(!QVN::loadWordChainThemes());
    data.write("yamateg.k", " \r\n");
    QVERIFY(!QVN::loadWordChainThemes());
    data.write("yamateg.k", "T,a,//");
    QCOMPARE(QVN::loadWordChainThemes()->front().title, QStringLiteral("T"));
}

void WordChainRulesTest::lapsFollowThemeSize_data() {
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("laps");
    // For example, 9 to 13 words give one lap, 14 give two, and 29 or more give five.
    for (const auto& [words, laps] : std::vector<std::pair<int, int>>{
             {0, 0}, {3, 0}, {8, 0}, {9, 1}, {13, 1}, {14, 2}, {28, 4}, {29, 5}, {90, 5}})
        QTest::addRow("%d words", words) << words << laps;
}

void WordChainRulesTest::lapsFollowThemeSize() {
    QFETCH(int, words);
    QFETCH(int, laps);
    QCOMPARE(WordChainAttempt::lapsFor(words), laps);
    // A theme made only of correct words must get the same count as the static lapsFor.
    QCOMPARE(WordChainAttempt(theme(words, 0)).laps(), laps);
}

void WordChainRulesTest::themeWithTooFewCorrectWordsPlaysNoLap() {
    // All three themes hold 29 or 9 words, so only the split between correct words and decoys
    // changes the result: 19 correct words give no laps, while 20 give five.
    QCOMPARE(WordChainAttempt(theme(19, 10)).laps(), 0);
    QCOMPARE(WordChainAttempt(theme(20, 9)).laps(), 5);
    QCOMPARE(WordChainAttempt(theme(3, 6)).laps(), 0);
}

void WordChainRulesTest::decoyIsShownWithoutItsMark() {
    TestEnvironment environment;
    WordChainAttempt attempt(theme(1, 8));
    // Word 1 is c1, so word 2 is the first decoy, shown without its ＊ mark.
    QCOMPARE(attempt.word(2), QStringLiteral("d1"));
    QCOMPARE(attempt.kind(2), WordKind::Decoy);
    const int option = offeredOption(attempt, WordKind::Decoy);
    QVERIFY(attempt.optionWord(option).startsWith('d'));
    const auto verdict = attempt.judge(option);
    QCOMPARE(verdict.text, QStringLiteral("テーマじゃない！アウト！"));
    QVERIFY(verdict.out);
}

void WordChainRulesTest::verdictsOfThePlayersAnswer() {
    TestEnvironment environment;
    WordChainAttempt attempt(theme(3, 0));
    const int option = offeredOption(attempt, WordKind::Correct);
    const QString word = attempt.optionWord(option);
    auto verdict = attempt.judge(option);
    QCOMPARE(verdict.text, QStringLiteral("セーフ！"));
    QVERIFY(!verdict.out);

    // No fillOptions call comes between the two judge calls, so the option still holds the word
    // the first answer just used.
    verdict = attempt.judge(option); // the same word once more
    QCOMPARE(verdict.text, QStringLiteral("一度言った！アウト！"));
    QVERIFY(verdict.out);

    const QString colleagues = attempt.word(attempt.pickColleagueWord());
    for (;;) {
        // The player's own word is also Said now, so options are redrawn until the colleague's
        // word is the one offered.
        const int said = offeredOption(attempt, WordKind::Said);
        if (attempt.optionWord(said) != colleagues)
            continue;
        QCOMPARE(attempt.judge(said).text, QStringLiteral("一度言った！アウト！"));
        break;
    }

    // Option numbers outside the offered range count as a time-out and have no word.
    for (const int none : {0, 4, -1}) {
        verdict = attempt.judge(none);
        QCOMPARE(verdict.text, QStringLiteral("時間切れ！アウト！"));
        QVERIFY(verdict.out);
        QCOMPARE(attempt.optionWord(none), QString());
    }
}

void WordChainRulesTest::colleaguesOnlySayFreshCorrectWords() {
    TestEnvironment environment;
    // There are exactly six correct words, so the six picks use them all without repeating.
    WordChainAttempt attempt(theme(6, 6));
    QSet<int> said;
    for (int i = 0; i < 6; ++i) {
        const int number = attempt.pickColleagueWord();
        QVERIFY(attempt.word(number).startsWith('c'));
        QVERIFY(!said.contains(number));
        said.insert(number);
        QCOMPARE(attempt.kind(number), WordKind::Said);
    }
}

void WordChainRulesTest::optionsAlwaysOfferAFreshCorrectWord() {
    TestEnvironment environment;
    WordChainAttempt attempt(theme(20, 70));
    // Colleagues use 19 of the 20 correct words, so exactly one fresh word remains for every
    // round.
    for (int i = 0; i < 19; ++i)
        attempt.pickColleagueWord();
    for (int round = 0; round < 50; ++round) {
        attempt.fillOptions();
        int fresh = 0;
        for (int option = 1; option <= WordChainAttempt::kOptions; ++option)
            fresh += attempt.optionWord(option).startsWith('c') &&
                     attempt.kind(attempt.optionWord(option).mid(1).toInt()) == WordKind::Correct;
        QVERIFY(fresh >= 1);
    }
}

void WordChainRulesTest::shippedThemesServeFiveFullLaps() {
    // The path is found relative to the test source, so the check runs against the asset that
    // ships with the game.
    auto reader = platform::FieldReader::open(QFINDTESTDATA("../../assets/data/YamateG.K"));
    QVERIFY(reader);
    const auto themes = QVN::readWordChainThemes(*reader);
    QVERIFY(themes.size() >= 6);
    for (const WordChainTheme& theme : themes) {
        WordChainAttempt attempt(theme);
        QVERIFY2(attempt.laps() == 5, qPrintable(theme.title));
        QSet<QString> distinct;
        int decoys = 0;
        for (int number = 1; number <= attempt.wordCount(); ++number) {
            distinct.insert(attempt.word(number));
            decoys += attempt.kind(number) == WordKind::Decoy;
        }
        // Words are compared as shown, with decoy marks removed.
        QVERIFY2(distinct.size() == attempt.wordCount(), qPrintable(theme.title));
        QVERIFY2(decoys >= 3, qPrintable(theme.title));
    }
}

// Generates main to run every private slot; the .moc include that follows supplies the meta-object
// code for this Q_OBJECT class.
QTEST_MAIN(WordChainRulesTest)
#include "tst_wordchain_rules.moc"
