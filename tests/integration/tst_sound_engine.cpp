#include "sound/SdlAudioEngine.h"
#include "sound/SoundFont.h"
#include "sound/TR_Midi.h"
#include "sound/TR_WAV.h"
#include "state/GameState.h"
#include "state/PlayerOptions.h"
#include "support/SoundFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// An unusual division shows whether ticks are counted in the file's own unit.
constexpr int DivisionTicks = 120;
constexpr int QuarterMicroseconds = 250000;
// The tempo test's tune runs at 600 beats a minute, five times the pace of the default tempo a
// player ignoring the file's tempo would keep, so that a busy machine cannot blur the two.
constexpr int FastQuarterMicroseconds = 100000;
constexpr double FastSixteenthMs = FastQuarterMicroseconds / 4000.0;
constexpr double DefaultSixteenthMs = 500000 / 4000.0;

// Waits in real time (the audio thread runs meanwhile) until the condition holds.
template <class Condition> bool waitFor(Condition condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

} // namespace

class SoundEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void musicCountsSixteenthsAtTheFilesTempo();
    void keepMidiPlayingLeavesAPlayingPieceAloneAndRestartsAFinishedOne();
    void filesThatCannotPlayLeaveTheMusicClosed_data();
    void filesThatCannotPlayLeaveTheMusicClosed();
    void aPieceAskedForBeforeTheSoundFontPlaysOnceItIsIn();
    void aNewEffectReplacesTheOneStillSounding();
    void stopSignalsStillEndTheProgram();
    void effectVolumeScalesTheMixedLevel();
    void musicVolumeScalesTheSynthesisedLevel();
    void pausedMusicHoldsItsPosition();

private:
    TestEnvironment m_environment;
    QTemporaryDir m_data;
    QString m_previousDirectory;
    sound::SdlAudioEngine* m_engine = nullptr;
};

void SoundEngineTest::initTestCase() {
    QVERIFY(m_data.isValid());
    const QDir data(m_data.path());
    QVERIFY(writeFile(data.filePath("tune.mid"),
                      midiFileOfSixteenths(DivisionTicks, FastQuarterMicroseconds, 64)));
    QVERIFY(writeFile(data.filePath("short tune.mid"),
                      midiFileOfSixteenths(DivisionTicks, QuarterMicroseconds, 4)));
    QVERIFY(writeFile(data.filePath("cut.mid"),
                      midiFileOfSixteenths(DivisionTicks, QuarterMicroseconds, 4).chopped(5)));
    QVERIFY(writeFile(data.filePath("ding.wav"), waveFileOfTone(300)));
    QVERIFY(writeFile(data.filePath("dong.wav"), waveFileOfTone(300, 11025)));
    QVERIFY(writeFile(data.filePath("long.wav"), waveFileOfTone(1200)));
    m_previousDirectory = QDir::currentPath();
    QDir::setCurrent(m_data.path());

    // The test runner catches SIGTERM itself; put the default back so the check below sees
    // whether opening the audio takes the signal over.
    std::signal(SIGTERM, SIG_DFL);
    auto engine = std::make_unique<sound::SdlAudioEngine>();
    m_engine = engine.get();
    sound::installEngine(std::move(engine));
    m_engine->waitUntilReady();
}

void SoundEngineTest::cleanupTestCase() {
    sound::installEngine(nullptr);
    QDir::setCurrent(m_previousDirectory);
}

void SoundEngineTest::cleanup() {
    m_engine->setLevels(1.0f, 1.0f);
    m_engine->setMuted(false);
    m_engine->setPaused(false);
    TR_Midi::CloseMidi();
    QVN::CurrentMidi.clear();
}

void SoundEngineTest::musicCountsSixteenthsAtTheFilesTempo() {
    QElapsedTimer clock;
    clock.start();
    TR_Midi::PlayMidi("tune.mid");
    QVERIFY(TR_Midi::IsMidiPlaying());
    QVERIFY(TR_Midi::GetMidiPosition() < 2);

    QVERIFY(waitFor([] { return TR_Midi::GetMidiPosition() >= 24; }, 8000));
    // 24 sixteenths take 600 ms at the file's tempo and 3000 ms at the default one.
    QCOMPARE_GE(clock.elapsed(), qint64(24 * FastSixteenthMs * 0.8));
    QCOMPARE_LT(clock.elapsed(), qint64(24 * DefaultSixteenthMs * 0.9));
    QVERIFY(TR_Midi::IsMidiPlaying());

    TR_Midi::CloseMidi();
    QVERIFY(!TR_Midi::IsMidiPlaying());
    QCOMPARE(TR_Midi::GetMidiPosition(), 0);
    TR_Midi::CloseMidi();
    QCOMPARE(TR_Midi::GetMidiPosition(), 0);
}

void SoundEngineTest::keepMidiPlayingLeavesAPlayingPieceAloneAndRestartsAFinishedOne() {
    QVN::CurrentMidi = "Short Tune.mid";
    TR_Midi::KeepMidiPlaying();
    QVERIFY(TR_Midi::IsMidiPlaying());
    QVERIFY(waitFor([] { return TR_Midi::GetMidiPosition() >= 2; }, 3000));
    TR_Midi::KeepMidiPlaying();
    QCOMPARE_GE(TR_Midi::GetMidiPosition(), 2);

    QVERIFY(waitFor([] { return !TR_Midi::IsMidiPlaying(); }, 3000));
    QCOMPARE(TR_Midi::GetMidiPosition(), 4);
    TR_Midi::KeepMidiPlaying();
    QVERIFY(TR_Midi::IsMidiPlaying());
    QVERIFY(TR_Midi::GetMidiPosition() < 2);
}

void SoundEngineTest::filesThatCannotPlayLeaveTheMusicClosed_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing.mid";
    QTest::newRow("cut short") << "cut.mid";
    QTest::newRow("not MIDI") << "ding.wav";
    QTest::newRow("nothing named") << "";
}

void SoundEngineTest::filesThatCannotPlayLeaveTheMusicClosed() {
    QFETCH(QString, name);
    TR_Midi::PlayMidi("tune.mid");
    QVN::CurrentMidi = name;
    TR_Midi::PlayMidi(name);
    QVERIFY(!TR_Midi::IsMidiPlaying());
    TR_Midi::KeepMidiPlaying();
    QVERIFY(!TR_Midi::IsMidiPlaying());
    QCOMPARE(TR_Midi::GetMidiPosition(), 0);
}

// A fresh engine is still loading its SoundFont when the music is asked for: the piece counts
// as playing at once and starts once the SoundFont is in, unless it was closed meanwhile.
void SoundEngineTest::aPieceAskedForBeforeTheSoundFontPlaysOnceItIsIn() {
    for (const bool closedEarly : {false, true}) {
        sound::installEngine(nullptr);
        auto engine = std::make_unique<sound::SdlAudioEngine>();
        m_engine = engine.get();
        sound::installEngine(std::move(engine));
        TR_Midi::PlayMidi("tune.mid");
        QVERIFY(TR_Midi::IsMidiPlaying());
        QCOMPARE(TR_Midi::GetMidiPosition(), 0);
        if (closedEarly)
            TR_Midi::CloseMidi();
        m_engine->waitUntilReady();
        QCOMPARE(TR_Midi::IsMidiPlaying(), !closedEarly);
        if (!closedEarly)
            QVERIFY(waitFor([] { return TR_Midi::GetMidiPosition() >= 2; }, 3000));
    }
}

void SoundEngineTest::aNewEffectReplacesTheOneStillSounding() {
    TR_WAV::PlayWave("ding.wav");
    QVERIFY(m_engine->soundingWave().endsWith("ding.wav"));
    TR_WAV::PlayWave("DONG.WAV");
    QVERIFY(m_engine->soundingWave().endsWith("dong.wav"));
    TR_WAV::PlayWave("missing.wav");
    QVERIFY(m_engine->soundingWave().endsWith("dong.wav"));
    QVERIFY(waitFor([this] { return m_engine->soundingWave().isEmpty(); }, 3000));
}

// The engine is open since initTestCase: the session's stop signal still ends the program.
void SoundEngineTest::stopSignalsStillEndTheProgram() {
    struct sigaction current {};
    QCOMPARE(sigaction(SIGTERM, nullptr, &current), 0);
    QVERIFY(current.sa_handler == SIG_DFL);
}

namespace {

// The loudest sample the engine renders over the given time, from a few buffers on (those
// rendered before a change of level are still queued).
float loudestOver(const sound::SdlAudioEngine& engine, int durationMs) {
    QTest::qWait(80);
    float loudest = 0.0f;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < durationMs) {
        loudest = std::max(loudest, engine.lastBufferPeak());
        QTest::qWait(2);
    }
    return loudest;
}

} // namespace

void SoundEngineTest::effectVolumeScalesTheMixedLevel() {
    TR_WAV::PlayWave("long.wav");
    const float full = loudestOver(*m_engine, 150);
    QVERIFY(full > 0.1f);
    m_engine->setLevels(1.0f, QVN::volumeGain(-12));
    const float quieter = loudestOver(*m_engine, 150);
    QVERIFY2(std::abs(quieter / full - 0.251f) < 0.02f,
             qPrintable(QString::number(quieter / full)));
    m_engine->setMuted(true);
    QCOMPARE(loudestOver(*m_engine, 100), 0.0f);
    m_engine->setMuted(false);
    m_engine->setLevels(1.0f, QVN::volumeGain(QVN::kSilentDb));
    QCOMPARE(loudestOver(*m_engine, 100), 0.0f);
}

void SoundEngineTest::musicVolumeScalesTheSynthesisedLevel() {
    if (!QFileInfo::exists(sound::findSoundFont()))
        QSKIP("no General MIDI SoundFont installed");
    const QDir data(m_data.path());
    QVERIFY(writeFile(data.filePath("long tune.mid"),
                      midiFileOfSixteenths(DivisionTicks, QuarterMicroseconds, 400)));
    QVERIFY(waitFor([this] { return m_engine->soundingWave().isEmpty(); }, 3000));
    TR_Midi::PlayMidi("long tune.mid");
    const float full = loudestOver(*m_engine, 600);
    QVERIFY(full > 0.01f);
    m_engine->setLevels(QVN::volumeGain(-12), 1.0f);
    const float quieter = loudestOver(*m_engine, 600);
    // Notes differ a little from one to the next: the level is measured over several.
    QVERIFY2(quieter / full > 0.15f && quieter / full < 0.4f,
             qPrintable(QString::number(quieter / full)));
    m_engine->setLevels(QVN::volumeGain(QVN::kSilentDb), 1.0f);
    QCOMPARE(loudestOver(*m_engine, 100), 0.0f);
    QVERIFY(TR_Midi::IsMidiPlaying());
}

// Minimising the stage pauses the sound; the karaoke game reads the position afterwards, so it
// must go on from where it was, not jump by the time spent paused.
void SoundEngineTest::pausedMusicHoldsItsPosition() {
    TR_Midi::PlayMidi("tune.mid");
    QVERIFY(waitFor([] { return TR_Midi::GetMidiPosition() >= 4; }, 3000));
    m_engine->setPaused(true);
    QTest::qWait(30);
    const int held = TR_Midi::GetMidiPosition();
    QTest::qWait(400);
    QCOMPARE(TR_Midi::GetMidiPosition(), held);
    m_engine->setPaused(false);
    QVERIFY(waitFor([held] { return TR_Midi::GetMidiPosition() > held; }, 3000));
    // 400 ms are 16 sixteenths of this tune: resuming must not skip them.
    QCOMPARE_LT(TR_Midi::GetMidiPosition(), held + 8);
}

QTEST_MAIN(SoundEngineTest)
#include "tst_sound_engine.moc"
