/*
 * Runs the division rows against MidiDivision from MidiFileHeader, with files built by
 * MidiFileOfSixteenths. Only a whole file with a tempo-based division yields a value; empty,
 * foreign, truncated, over-long, trackless, zero or SMPTE-timed input gives nothing.
 */
#include "sound/MidiFileHeader.h"
#include "support/SoundFixtures.h"

#include <QTest>

class MidiFileHeaderTest : public QObject {
    Q_OBJECT

private slots:
    void divisionIsReadOnlyFromWholeTempoBasedFiles_data();
    void divisionIsReadOnlyFromWholeTempoBasedFiles();
};

void MidiFileHeaderTest::divisionIsReadOnlyFromWholeTempoBasedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("division");

    // Division 120; rows alter header bytes 7, 12 and 13 or rename the track chunk.
    const QByteArray good = MidiFileOfSixteenths(120, 500000, 4);
    auto withDivision = [&good](char high, char low) {
        QByteArray file = good;
        file[12] = high;
        file[13] = low;
        return file;
    };
    QByteArray longHeader = good;
    longHeader[7] = 100;
    QByteArray otherChunk = good;
    otherChunk.replace(14, 4, "XTrk");

    QTest::newRow("whole file") << good << 120;
    QTest::newRow("trailing chunk of another kind") << good + QByteArray("XFIH\0\0\0\1z", 9) << 120;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not a MIDI file") << QByteArray("RIFF....WAVEfmt ") << 0;
    QTest::newRow("header only") << good.left(14) << 0;
    QTest::newRow("track cut short") << good.chopped(1) << 0;
    QTest::newRow("header longer than the file") << longHeader << 0;
    QTest::newRow("no track chunk") << otherChunk << 0;
    QTest::newRow("zero division") << withDivision(0, 0) << 0;
    QTest::newRow("SMPTE frames") << withDivision(char(0xE7), 40) << 0;
}

void MidiFileHeaderTest::divisionIsReadOnlyFromWholeTempoBasedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, division);
    // An empty optional reads as 0. No accepted file can produce 0, since a zero division is
    // refused.
    QCOMPARE(sound::MidiDivision(file).value_or(0), division);
}

QTEST_MAIN(MidiFileHeaderTest)
#include "tst_midi_file_header.moc"
