/*
 * Tests three readers of Standard MIDI File bytes: midiDivision, midiInstruments and midiLengthMs.
 * Each of them gives nothing, or an empty list, for input it cannot read. Rows start either from
 * midiFileOfSixteenths or from fileWithTracks, which wraps raw track events in a header and MTrk
 * chunks. Rows then damage single header bytes or cut the file short. Instruments are compared as
 * ordered lists of bank and program pairs, and lengths as milliseconds derived from ticks and
 * tempo.
 */
#include "sound/MidiFile.h"
#include "support/SoundFixtures.h"

#include <QTest>

using Instruments = std::vector<sound::Instrument>;
// Registers the vector type so it can serve as a data column.
Q_DECLARE_METATYPE(Instruments)

class MidiFileTest : public QObject {
    Q_OBJECT

private slots:
    void divisionIsReadOnlyFromWholeTempoBasedFiles_data();
    void divisionIsReadOnlyFromWholeTempoBasedFiles();
    void instrumentsAreTheProgramChangesWithTheirBanks_data();
    void instrumentsAreTheProgramChangesWithTheirBanks();
    void lengthFollowsTheTempoToTheLastEvent_data();
    void lengthFollowsTheTempoToTheLastEvent();
};

void MidiFileTest::divisionIsReadOnlyFromWholeTempoBasedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("division");

    // A whole file with a division of 120; each row below changes one thing in it.
    const QByteArray good = midiFileOfSixteenths(120, 500000, 4);
    auto withDivision = [&good](char high, char low) {
        QByteArray file = good;
        // Bytes 12 and 13 of the header hold the division, high byte first.
        file[12] = high;
        file[13] = low;
        return file;
    };
    QByteArray longHeader = good;
    // Byte 7 is the low byte of the header chunk's length, set well past the end of the file.
    longHeader[7] = 100;
    QByteArray otherChunk = good;
    // Renames the track chunk so no MTrk is found.
    otherChunk.replace(14, 4, "XTrk");

    QTest::newRow("whole file") << good << 120;
    // A trailing chunk of unknown kind is ignored, while losing the header, the track or the
    // track's last byte gives no division.
    QTest::newRow("trailing chunk of another kind") << good + QByteArray("XFIH\0\0\0\1z", 9) << 120;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not a MIDI file") << QByteArray("RIFF....WAVEfmt ") << 0;
    QTest::newRow("header only") << good.left(14) << 0;
    QTest::newRow("track cut short") << good.chopped(1) << 0;
    QTest::newRow("header longer than the file") << longHeader << 0;
    QTest::newRow("no track chunk") << otherChunk << 0;
    // Zero ticks a beat is refused, as is a division with its high bit set, which the MIDI
    // standard uses for SMPTE frame timing.
    QTest::newRow("zero division") << withDivision(0, 0) << 0;
    QTest::newRow("SMPTE frames") << withDivision(char(0xE7), 40) << 0;
}

void MidiFileTest::divisionIsReadOnlyFromWholeTempoBasedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, division);
    QCOMPARE(sound::midiDivision(file).value_or(0), division);
}

// A file of one track chunk for each list of track events (each event starting with its delta
// time): format 0 for one track, else format 1.
static QByteArray fileWithTracks(const QList<QByteArray>& tracks) {
    QByteArray file("MThd\0\0\0\6\0\0\0\0\0\x60", 14);
    // Format 1 for several tracks; only the low byte of the track count is written, so it holds up
    // to 255 tracks.
    file[9] = static_cast<char>(tracks.size() > 1 ? 1 : 0);
    file[11] = static_cast<char>(tracks.size());
    for (const QByteArray& events : tracks) {
        file.append("MTrk");
        // Each chunk length is written as four bytes, most significant first, as the file format
        // requires.
        const auto length = static_cast<quint32>(events.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            file.append(static_cast<char>((length >> shift) & 0xFF));
        file.append(events);
    }
    return file;
}

static QByteArray fileWithTrack(const QByteArray& events) {
    return fileWithTracks({events});
}

void MidiFileTest::instrumentsAreTheProgramChangesWithTheirBanks_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Instruments>("instruments");

    // One program per channel. Equal instruments are listed once, in order of first use, and the
    // tenth channel's program is reported with bank 128 as a drum kit.
    QTest::newRow("one a channel, the tenth a drum kit")
        << midiFileOfSixteenths(96, 500000, 12, {0, 33, 48, 0, 0, 0, 0, 0, 0, 25})
        << Instruments{{0, 0}, {0, 33}, {0, 48}, {128, 25}};
    // Bank select on channel 3, a text event, then notes in running status.
    const QByteArray events("\x00\xC1\x05"
                            "\x00\xB2\x00\x07"
                            "\x00\xC2\x10"
                            "\x00\xFF\x01\x03"
                            "abc"
                            "\x00\x91\x3C\x40"
                            "\x10\x3C\x00"
                            "\x00\xC1\x06"
                            "\x00\xFF\x2F\x00",
                            35);
    // The bank select applies to the program change after it on its channel, and the text event
    // and running-status notes add nothing. The later change on the first channel adds an entry of
    // its own.
    QTest::newRow("banks, meta events and running status")
        << fileWithTrack(events) << Instruments{{0, 5}, {7, 16}, {0, 6}};
    // A file cut inside the second event keeps the instrument read before the cut.
    QTest::newRow("event cut short") << fileWithTrack(events.left(9)) << Instruments{{0, 5}};
    // Input that is not MIDI gives an empty list.
    QTest::newRow("not a MIDI file") << QByteArray("RIFF") << Instruments{};

    // Channel 1 plays before its program change, channel 10 has none, channel 4 changes
    // first, channel 5 only releases a note (a note-on of velocity 0).
    const QByteArray beforeProgram("\x00\x90\x3C\x40"
                                   "\x00\x99\x24\x40"
                                   "\x00\xC3\x07"
                                   "\x00\x93\x3C\x40"
                                   "\x00\x94\x3C\x00"
                                   "\x10\xC0\x05",
                                   22);
    // Program changes come first in the list, then {0, 0} for the channel that played before its
    // change and {128, 0} for the tenth; the velocity-0 note adds nothing. In the next row a note
    // at the same tick as its channel's change counts as after it, so only the channel whose notes
    // come earlier gets {0, 0}.
    QTest::newRow("notes before any program change add the power-on instruments")
        << fileWithTrack(beforeProgram) << Instruments{{0, 7}, {0, 5}, {0, 0}, {128, 0}};
    // The program changes of one track come at the same tick as the notes of the next, or
    // after them.
    QTest::newRow("program changes and notes in different tracks")
        << fileWithTracks({QByteArray("\x00\xC0\x05"
                                      "\x20\xC1\x06",
                                      6),
                           QByteArray("\x00\x90\x3C\x40"
                                      "\x10\x91\x3C\x40",
                                      8)})
        << Instruments{{0, 5}, {0, 6}, {0, 0}};
}

void MidiFileTest::instrumentsAreTheProgramChangesWithTheirBanks() {
    QFETCH(QByteArray, file);
    QFETCH(Instruments, instruments);
    // The whole vector is compared, so order and repeats both matter.
    QCOMPARE(sound::midiInstruments(file), instruments);
}

void MidiFileTest::lengthFollowsTheTempoToTheLastEvent_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("lengthMs");
    // Track pieces: a note at tick 0, one quarter's delta followed by end of track, and a tempo
    // event of one second a beat.
    const QByteArray noteOn("\x00\x90\x3c\x40", 4);
    const QByteArray quarterThenEnd("\x60\xff\x2f\x00", 4);
    const QByteArray slowTempo("\x00\xff\x51\x03\x0f\x42\x40", 7);
    // Two quarters at the default 500 ms a beat give 1000 ms.
    QTest::newRow("120 beats a minute until a tempo")
        << fileWithTrack(noteOn + QByteArray("\x60\x80\x3c\x00", 4) + quarterThenEnd) << 1000.0;
    // One quarter at 1000 ms a beat.
    QTest::newRow("a tempo of a second a beat")
        << fileWithTrack(slowTempo + noteOn + quarterThenEnd) << 1000.0;
    // 500 ms for the first quarter at the default tempo, plus 1000 ms for the second after the
    // change, gives 1500.
    QTest::newRow("tempo change halfway")
        << fileWithTrack(noteOn + QByteArray("\x60\xff\x51\x03\x0f\x42\x40", 7) + quarterThenEnd)
        << 1500.0;
    // One delta of 0x1FFFFFF ticks before the end; the expectation converts it at 96 ticks and 500
    // ms a beat, worked in double so it cannot overflow.
    QTest::newRow("one enormous pause")
        << fileWithTrack(noteOn + QByteArray("\x8f\xff\xff\x7f\xff\x2f\x00", 7))
        << 0x1FFFFFF / 96.0 * 500.0;
    // Reading stops at the malformed event, but the delta before it still counts: one quarter, 500
    // ms.
    QTest::newRow("malformed event ends the reading")
        << fileWithTrack(noteOn + QByteArray("\x60\xf4\x60\x80\x3c\x00", 6)) << 500.0;
    // -1 stands for no length, matching the value_or fallback in the test body.
    QTest::newRow("not a MIDI file") << QByteArray("RIFF") << -1.0;
}

void MidiFileTest::lengthFollowsTheTempoToTheLastEvent() {
    QFETCH(QByteArray, file);
    QFETCH(double, lengthMs);
    // QCOMPARE compares doubles with a fuzzy tolerance, so computed lengths need not match bit for
    // bit.
    QCOMPARE(sound::midiLengthMs(file).value_or(-1.0), lengthMs);
}

QTEST_MAIN(MidiFileTest)
#include "tst_midi_file.moc"
