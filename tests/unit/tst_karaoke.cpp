/*
 * Tests the karaoke minigame: first the pure helpers in the karaoke namespace that read patterns,
 * turn a song position into slots and score matched calls. Then it tests the KaraokeGame window
 * driven through FakeAudioEngine, whose song position the tests set by hand. The window works
 * through the QVN globals KaraokeInput, KaraokeActive, KaraokeSlot and KaraokeMark, which the
 * tests set and inspect directly. cleanup unloads the window after each test function.
 */
#include "minigames/MiniGames.h"
#include "minigames/karaoke/KaraokeGame.h"
#include "minigames/karaoke/KaraokePatterns.h"
#include "state/GameState.h"
#include "support/FakeAudioEngine.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class KaraokeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void patternCharactersOtherThanTheThreeCallsAreNoCall_data();
    void patternCharactersOtherThanTheThreeCallsAreNoCall();
    void missingOrShortPatternFileGivesPatternsOfNoCalls();
    void scoreForgivesOneMissAndNeverPassesHundred_data();
    void scoreForgivesOneMissAndNeverPassesHundred();
    void noClicksScoreTheShareOfQuietSlots();
    void clickCountsForTheNextSlotUntilHalfABeatHasGone_data();
    void clickCountsForTheNextSlotUntilHalfABeatHasGone();
    void timerTickTakesSlotAndMarkFromOneReading();
    void clicksSoundAlwaysButRecordOnlyDuringTheSongAndInRange();
};

void KaraokeTest::cleanup() {
    QVN::unloadKaraokeGame();
}

void KaraokeTest::patternCharactersOtherThanTheThreeCallsAreNoCall_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("call");
    // Slots count from 1 into the pattern, so in "01230" slot 2 reads '1', slot 3 '2' and slot 4
    // '3'. Slot 0, slots past the end and any character other than 1 to 3 give 0.
    QTest::newRow("clap") << "01230" << 2 << 1;
    QTest::newRow("tambourine") << "01230" << 3 << 2;
    QTest::newRow("shout") << "01230" << 4 << 3;
    QTest::newRow("digit 4") << "04" << 2 << 0;
    QTest::newRow("digit 9") << "09" << 2 << 0;
    QTest::newRow("letter") << "0x" << 2 << 0;
    QTest::newRow("past the end") << "01" << 3 << 0;
    QTest::newRow("slot 0") << "1" << 0 << 0;
}

void KaraokeTest::patternCharactersOtherThanTheThreeCallsAreNoCall() {
    QFETCH(QString, pattern);
    QFETCH(int, slot);
    QFETCH(int, call);
    QCOMPARE(karaoke::callAt(pattern, slot), call);
}

void KaraokeTest::missingOrShortPatternFileGivesPatternsOfNoCalls() {
    QTemporaryDir directory;
    const auto missing = karaoke::readPatterns(directory.filePath(QStringLiteral("KaraPat.txt")));
    QCOMPARE(missing, (std::array<QString, 3>{}));

    QFile file(directory.filePath(QStringLiteral("KaraPat.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Quotes and surrounding spaces are stripped, and the missing third line reads as empty. An
    // empty pattern then matches all 140 scored slots of an empty input.
    file.write("\"0123\"\r\n  0321 \r\n");
    file.close();
    const auto shortFile = karaoke::readPatterns(file.fileName());
    QCOMPARE(shortFile, (std::array<QString, 3>{"0123", "0321", ""}));
    QCOMPARE(karaoke::countMatches(shortFile[2], karaoke::emptyCalls()), 140);
}

void KaraokeTest::scoreForgivesOneMissAndNeverPassesHundred_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("score");
    // 139 of 140 matches already reach 100, and 140 stays at 100; 70 gives 50 and 138 gives 99.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("half") << 70 << 50;
    QTest::newRow("two misses") << 138 << 99;
    QTest::newRow("one miss") << 139 << 100;
    QTest::newRow("all") << 140 << 100;
}

void KaraokeTest::scoreForgivesOneMissAndNeverPassesHundred() {
    QFETCH(int, matches);
    QFETCH(int, score);
    QCOMPARE(karaoke::score(matches), score);
}

void KaraokeTest::noClicksScoreTheShareOfQuietSlots() {
    // Calls in 35 of the 140 scored slots, and one past them that does not count.
    QString pattern;
    // A '2' at every fourth slot puts calls in slots 4, 8, … 140. That leaves 105 of the 140
    // scored slots quiet to match the empty input, which scores 75.
    for (int slot = 1; slot <= 143; ++slot)
        pattern += slot % 4 == 0 ? QLatin1Char('2') : QLatin1Char('0');
    QCOMPARE(karaoke::countMatches(pattern, karaoke::emptyCalls()), 105);
    QCOMPARE(karaoke::score(105), 75);

    QString calls = karaoke::emptyCalls();
    karaoke::recordCall(calls, 4, 1);
    karaoke::recordCall(calls, 8, 0);
    karaoke::recordCall(calls, 9, 1);
    QCOMPARE(karaoke::countMatches(pattern, calls), 105);
}

void KaraokeTest::clickCountsForTheNextSlotUntilHalfABeatHasGone_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("mark");
    // Positions 8 and 9 still give mark 3 while 10 and 11 give mark 4, so the mark turns over
    // halfway through slot 2. The slot stops at 149 while the mark runs on to 151 at position 598.
    QTest::newRow("song start") << 0 << 0 << 1;
    QTest::newRow("half a beat in") << 2 << 0 << 2;
    QTest::newRow("first sixteenth") << 8 << 2 << 3;
    QTest::newRow("second sixteenth") << 9 << 2 << 3;
    QTest::newRow("third sixteenth") << 10 << 2 << 4;
    QTest::newRow("fourth sixteenth") << 11 << 2 << 4;
    QTest::newRow("last scored slot begins") << 560 << 140 << 141;
    QTest::newRow("last recorded") << 597 << 149 << 150;
    QTest::newRow("past the record") << 598 << 149 << 151;
}

void KaraokeTest::clickCountsForTheNextSlotUntilHalfABeatHasGone() {
    QFETCH(int, position);
    QFETCH(int, slot);
    QFETCH(int, mark);
    const karaoke::BeatSlots now = karaoke::slotsAt(position);
    QCOMPARE(now.slot, slot);
    QCOMPARE(now.mark, mark);
}

void KaraokeTest::timerTickTakesSlotAndMarkFromOneReading() {
    TestEnvironment environment;
    FakeAudioEngine& music = FakeAudioEngine::install();
    music.playMidiFile(QStringLiteral("LLWork3.mid"));
    KaraokeGame& window = SharedForm<KaraokeGame>::get();
    QVN::KaraokeInput = karaoke::emptyCalls();
    QVN::KaraokeActive = QVN::kTrue;
    // The position moves on between two readings: slot and mark must still belong together.
    music.advancePositionOnEachRead(1);
    // Each read moves the position on by one, so a second read would see 10 and pair slot 2 with
    // mark 4.
    music.setPosition(9);
    window.KaraokeTimer_Timer();
    QCOMPARE(QVN::KaraokeSlot, QVN::Int16(2));
    QCOMPARE(QVN::KaraokeMark, QVN::Int16(3));
    // Button 2 records call '3' at index 2 while the mark is 3.
    window.Command1_Click(2);
    QString expected = karaoke::emptyCalls();
    expected[2] = QLatin1Char('3');
    QCOMPARE(QVN::KaraokeInput, expected);
}

void KaraokeTest::clicksSoundAlwaysButRecordOnlyDuringTheSongAndInRange() {
    TestEnvironment environment;
    FakeAudioEngine& music = FakeAudioEngine::install();
    music.playMidiFile(QStringLiteral("LLWork3.mid"));
    KaraokeGame& window = SharedForm<KaraokeGame>::get();
    const QString empty = karaoke::emptyCalls();
    QVN::KaraokeInput = empty;
    music.setPosition(20);
    window.KaraokeTimer_Timer();

    // The rules: the calls can be tried out.
    QVN::KaraokeActive = QVN::kFalse;
    // With KaraokeActive false, each of the three buttons plays its wave but records nothing.
    for (int call = 0; call < 3; ++call)
        QTest::mouseClick(window.Command1[call], Qt::LeftButton);
    QCOMPARE(music.wavesPlayed, (QStringList{"kogwv1.wav", "kogwv2.wav", "kogwv3.wav"}));
    QCOMPARE(QVN::KaraokeInput, empty);

    // The song: the last click in a slot is the one that counts.
    QVN::KaraokeActive = QVN::kTrue;
    QTest::mouseClick(window.Command1[0], Qt::LeftButton);
    QTest::mouseClick(window.Command1[1], Qt::LeftButton);
    // At position 20 the second click, on button 1, overwrites the first: index 5 holds '2' and
    // index 6 stays '0'.
    QCOMPARE(QVN::KaraokeInput.mid(5, 2), QStringLiteral("20"));

    // Before the first tick of the song and past slot 150, nothing is recorded.
    QVN::KaraokeInput = empty;
    // Mark 0 means no tick yet. Position 598 then pushes the mark to 151, past the last recorded
    // slot 150.
    QVN::KaraokeMark = 0;
    window.Command1_Click(0);
    music.setPosition(598);
    window.KaraokeTimer_Timer();
    window.Command1_Click(0);
    QCOMPARE(QVN::KaraokeInput, empty);
    // Three clicks while inactive, two during the song and two unrecorded clicks all played a
    // wave, giving 7.
    QCOMPARE(music.wavesPlayed.size(), 7);
}

QTEST_MAIN(KaraokeTest)
#include "tst_karaoke.moc"
