/*
 * Tests for the ending staff roll. QVN::staffRollText turns ROLL.p42 from the data directory into
 * text, and the shipped roll must fit Label1 on the QVNEnd form. QVN::playStaffRoll must not
 * return until the sheet has scrolled away and the song has ended, unless the form is closed
 * first. FakeAudioEngine stands in for audio, so tests end the song with finishPiece from timers
 * that fire inside playStaffRoll's wait. The last test stops Timer1 and calls Timer1_Timer by hand
 * to check the scene picture's key and position at each tick boundary.
 */
#include "endings/QVNEnd.h"
#include "endings/StaffRoll.h"
#include "platform/GameFiles.h"
#include "platform/Screen.h"
#include "support/DataDirectory.h"
#include "support/FakeAudioEngine.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QStringDecoder>
#include <QtTest>

namespace {

// Applies platform::twipsToPixels to each coordinate, giving the pixel position that Image1.pos()
// is compared with.
QPoint twips(int leftTwips, int topTwips) {
    return {platform::twipsToPixels(leftTwips), platform::twipsToPixels(topTwips)};
}

} // namespace

class StaffRollTest : public QObject {
    Q_OBJECT
private slots:
    void rollFileBecomesTheText_data();
    void rollFileBecomesTheText();
    void shippedRollFitsTheSheet();
    void oneLineRollStillWaitsForTheSong();
    void shortSongStillWaitsForTheSheet();
    void closingTheRollStopsTheSongAndGoesOn();
    void scenePictureChangesAtItsTicks_data();
    void scenePictureChangesAtItsTicks();
};

void StaffRollTest::rollFileBecomesTheText_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    // CRLF line ends are kept as they are. A last line without an end gains "\r\n", and a missing
    // file gives an empty roll.
    QTest::newRow("lines") << QByteArray("a\r\n\r\nb\r\n") << "a\r\n\r\nb\r\n";
    QTest::newRow("last line without its end") << QByteArray("a\r\nb") << "a\r\nb\r\n";
    QTest::newRow("one line") << QByteArray("Tervo") << "Tervo\r\n";
    QTest::newRow("missing file, empty roll") << QByteArray() << "";
    // The bytes are encoded as Shift_JIS and must decode back to the same text, so the roll file
    // is read as CP932 rather than UTF-8.
    QStringEncoder toCp932("Shift_JIS");
    QTest::newRow("CP932") << QByteArray(toCp932.encode(QStringLiteral("音楽\r\n"))) << "音楽\r\n";
}

void StaffRollTest::rollFileBecomesTheText() {
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    DataDirectory data;
    // Only the "missing file" row holds a null QByteArray, and it writes no file at all.
    if (!file.isNull())
        data.write("ROLL.p42", file);
    QCOMPARE(QVN::staffRollText(), text);
}

void StaffRollTest::shippedRollFitsTheSheet() {
    TestEnvironment environment;
    const QString previous = QDir::currentPath();
    // staffRollText reads from the current directory, so the test switches to the game data
    // directory just for that call and then switches back.
    QDir::setCurrent(platform::gameDataDirectory());
    const QString text = QVN::staffRollText();
    QDir::setCurrent(previous);
    QVERIFY(text.contains("Tervo"));
    QVNEnd& roll = SharedForm<QVNEnd>::get();
    roll.prepareRoll(text);
    // The label's size hint for the full roll text must fit inside the label's actual size in both
    // directions.
    const QSize needed = roll.Label1.sizeHint();
    QVERIFY2(needed.height() <= roll.Label1.height(), "the roll is cut off at the bottom");
    QVERIFY2(needed.width() <= roll.Label1.width(), "a roll line is cut off at the sides");
    SharedForm<QVNEnd>::Unload();
}

void StaffRollTest::oneLineRollStillWaitsForTheSong() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    DataDirectory data;
    data.write("ROLL.p42", "Tervo");
    bool shownText = false;
    bool songEndedAfterTheSheet = false;
    QTimer player;
    // Fires during playStaffRoll's wait. It notes whether the one-line text was shown, and it ends
    // the song only once the sheet has scrolled away. If playStaffRoll returned before the song
    // ended, songEndedAfterTheSheet stays false.
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!SharedForm<QVNEnd>::isLoaded())
            return;
        QVNEnd& roll = SharedForm<QVNEnd>::get();
        shownText = shownText || (roll.isVisible() && roll.Label1.text() == "Tervo\r\n");
        if (roll.rollScrolledAway() && audio.midiPlaying()) {
            songEndedAfterTheSheet = true;
            audio.finishPiece();
        }
    });
    player.start(20);
    QVN::playStaffRoll();
    QCOMPARE(audio.midiPlayed, QStringList{"tensi.mid"});
    QVERIFY(shownText);
    QVERIFY2(songEndedAfterTheSheet, "the roll returned before the song had ended");
    QVERIFY(!SharedForm<QVNEnd>::isLoaded());
}

void StaffRollTest::shortSongStillWaitsForTheSheet() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    DataDirectory data;
    int ticks = 0;
    bool counting = false;
    QTimer watcher;
    // Ends the song on every 1 ms tick, so only the scrolling sheet can keep playStaffRoll
    // waiting. Once the form is loaded, it connects once to Timer1 to count its ticks.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        audio.finishPiece();
        if (!counting && SharedForm<QVNEnd>::isLoaded()) {
            counting = true;
            QObject::connect(&SharedForm<QVNEnd>::get().Timer1, &QTimer::timeout, [&] { ++ticks; });
        }
    });
    watcher.start(1);
    QVN::playStaffRoll();
    // From 3615 twips below the top to 9800 above it, 11 twips a tick; no roll file is an
    // empty sheet that scrolls all the same.
    QVERIFY2(ticks >= (3615 + 9800) / 11 - 5, qPrintable(QString::number(ticks)));
}

void StaffRollTest::closingTheRollStopsTheSongAndGoesOn() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    DataDirectory data;
    bool closedEarly = false;
    // After 30 ms the roll is closed while the sheet is still scrolling. Closing must stop the
    // song, set MessageAdvanced to kTrue and unload the form.
    QTimer::singleShot(30, [&] {
        QVNEnd& roll = SharedForm<QVNEnd>::get();
        closedEarly = !roll.rollScrolledAway();
        roll.close();
    });
    QVN::playStaffRoll();
    QVERIFY(closedEarly);
    QVERIFY(!audio.midiPlaying());
    QCOMPARE(QVN::MessageAdvanced, QVN::kTrue);
    QVERIFY(!SharedForm<QVNEnd>::isLoaded());
}

void StaffRollTest::scenePictureChangesAtItsTicks_data() {
    QTest::addColumn<int>("heroine");
    QTest::addColumn<QString>("lastKey");
    QTest::addColumn<QPoint>("lastOffset");
    // Heroines 7 and 8 each have their own last picture and offset; heroine 0 keeps the rooftop
    // picture from the step before.
    QTest::newRow("secretary") << 7 << "last_hojo" << twips(-3420, -30);
    QTest::newRow("partner") << 8 << "last_kona" << twips(-4450, -220);
    QTest::newRow("no heroine keeps the rooftop") << 0 << "okujo1" << twips(-4000, -500);
}

void StaffRollTest::scenePictureChangesAtItsTicks() {
    QFETCH(int, heroine);
    QFETCH(QString, lastKey);
    QFETCH(QPoint, lastOffset);
    TestEnvironment environment;
    FakeAudioEngine::install();
    QVN::EndingHeroine = static_cast<QVN::Int16>(heroine);
    QVNEnd& roll = SharedForm<QVNEnd>::get();
    // An empty roll is prepared and Timer1 is stopped, so only the Timer1_Timer calls below
    // advance the ticks.
    roll.prepareRoll(QString());
    roll.Timer1.stop();
    struct Expected {
        int ticks;
        QString key;
        QPoint offset;
    };
    // Each picture holds through tick 299, 599 or 899 and changes exactly at 300, 600 and 900.
    const Expected steps[] = {{0, "tegami", twips(-4200, -700)},
                              {299, "tegami", twips(-4200, -700)},
                              {300, "jimusitu", twips(-500, -450)},
                              {599, "jimusitu", twips(-500, -450)},
                              {600, "okujo1", twips(-4000, -500)},
                              {899, "okujo1", twips(-4000, -500)},
                              {900, lastKey, lastOffset}};
    int ticks = 0;
    // ticks carries over between steps, so each step calls Timer1_Timer only for the difference;
    // from 299 to 300 that is one call.
    for (const Expected& step : steps) {
        for (; ticks < step.ticks; ++ticks)
            roll.Timer1_Timer();
        QCOMPARE(roll.Image1.pictureKey(), step.key);
        QCOMPARE(roll.Image1.pos(), step.offset);
    }
    SharedForm<QVNEnd>::Unload();
}

QTEST_MAIN(StaffRollTest)
#include "tst_staffroll.moc"
