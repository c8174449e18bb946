#include "endings/StaffRoll.h"
#include "minigames/common/MiniGameForm.h"
#include "platform/Pacing.h"
#include "support/DataDirectory.h"
#include "support/FakeAudioEngine.h"
#include "support/SoundFixtures.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {

// 37 bytes that look like a fanfare: a note, then a pause of 2^28 ticks before the track ends.
const QByteArray kEndlessPiece("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x0f"
                               "\0\x90\x3c\x40\x8f\xff\xff\x7f\x80\x3c\0\0\xff\x2f\0",
                               37);

// The game time a call takes, in milliseconds.
template <class Call> double gameMsOf(Call call) {
    const double started = platform::pacedClockMs();
    call();
    return platform::pacedClockMs() - started;
}

} // namespace

class MusicWaitsTest : public QObject {
    Q_OBJECT
private slots:
    void fanfareWaitLastsThePiecesOwnLength();
    void endlessFanfareCannotHoldTheGame();
    void endlessSongCannotHoldTheStaffRoll();
};

void MusicWaitsTest::fanfareWaitLastsThePiecesOwnLength() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    DataDirectory data;
    // Sixteen sixteenths at 120 beats a minute: two seconds. The engine never reports the end.
    data.write("wgfanf.mid", midiFileOfSixteenths(120, 500000, 16));
    const double waitedMs = gameMsOf([] { minigames::playFanfareToTheEnd(); });
    QCOMPARE(audio.midiPlayed, QStringList{"wgfanf.mid"});
    QVERIFY2(waitedMs >= 2000.0 && waitedMs < 30000.0, qPrintable(QString::number(waitedMs)));
}

void MusicWaitsTest::endlessFanfareCannotHoldTheGame() {
    TestEnvironment environment;
    FakeAudioEngine::install();
    DataDirectory data;
    data.write("wgfanf.mid", kEndlessPiece);
    const double waitedMs = gameMsOf([] { minigames::playFanfareToTheEnd(); });
    // Returning at all is the point; how soon after the ceiling depends on the machine's load.
    QVERIFY2(waitedMs >= 30000.0, qPrintable(QString::number(waitedMs)));
}

void MusicWaitsTest::endlessSongCannotHoldTheStaffRoll() {
    TestEnvironment environment;
    FakeAudioEngine::install();
    DataDirectory data;
    data.write("ROLL.p42", "Tervo");
    data.write("tensi.mid", kEndlessPiece);
    const double waitedMs = gameMsOf([] { QVN::playStaffRoll(); });
    QVERIFY2(waitedMs >= 5 * 60000.0, qPrintable(QString::number(waitedMs)));
}

QTEST_MAIN(MusicWaitsTest)
#include "tst_music_waits.moc"
