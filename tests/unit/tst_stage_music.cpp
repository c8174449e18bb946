/*
 * Tests QVN::changeMusic, followMusic and silence as TR_Midi::KeepMidiPlaying carries them out
 * against FakeAudioEngine. The fake records the open piece in openMidi and every started piece in
 * midiPlayed. changeMusic starts its piece at once, followMusic queues a piece that
 * KeepMidiPlaying starts only after finishPiece ends the current one, and silence leaves nothing
 * open even through KeepMidiPlaying.
 */
#include "scenario/Stage.h"
#include "sound/TR_Midi.h"
#include "support/FakeAudioEngine.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// The chapters' three music steps, as the picture window's keeper timer carries them out.
class StageMusicTest : public QObject {
    Q_OBJECT
private slots:
    void changedMusicCutsInAtOnce();
    void followingMusicWaitsForThePiecePlayingToEnd();
    void silenceStaysSilentThroughTheKeeper();
};

void StageMusicTest::changedMusicCutsInAtOnce() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    QVN::changeMusic(QStringLiteral("LLWork2.mid"));
    QVN::changeMusic(QStringLiteral("Yuutu.mid"));
    QCOMPARE(audio.openMidi, QStringLiteral("Yuutu.mid"));
    QCOMPARE(audio.midiPlayed, (QStringList{"LLWork2.mid", "Yuutu.mid"}));
}

void StageMusicTest::followingMusicWaitsForThePiecePlayingToEnd() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    QVN::changeMusic(QStringLiteral("LLWork2.mid"));
    QVN::followMusic(QStringLiteral("Yuutu.mid"));
    // While LLWork2.mid is still playing, the keeper leaves it open and does not switch to the
    // queued piece.
    TR_Midi::KeepMidiPlaying();
    QCOMPARE(audio.openMidi, QStringLiteral("LLWork2.mid"));

    audio.finishPiece();
    TR_Midi::KeepMidiPlaying();
    QCOMPARE(audio.openMidi, QStringLiteral("Yuutu.mid"));
    QCOMPARE(audio.midiPlayed, (QStringList{"LLWork2.mid", "Yuutu.mid"}));
}

void StageMusicTest::silenceStaysSilentThroughTheKeeper() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    QVN::changeMusic(QStringLiteral("LLWork2.mid"));
    QVN::silence();
    // The keeper does not restart the piece that silence stopped; midiPlayed still holds only the
    // first start.
    TR_Midi::KeepMidiPlaying();
    QVERIFY(audio.openMidi.isEmpty());
    QCOMPARE(audio.midiPlayed, QStringList{"LLWork2.mid"});
}

QTEST_MAIN(StageMusicTest)
#include "tst_stage_music.moc"
