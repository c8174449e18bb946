/*
 * Drives sound::RealTimePace on a fake clock to check that an audio callback running fast, on time
 * or slow is held to real time. Fast callbacks are made to sleep, and slow ones are told how many
 * frames they fell behind. A long stall or restart() resets the reference rather than catching up.
 * Driver counts the sleeps, the dropped frames and the frames handed out.
 */
#include "sound/RealTimePace.h"

#include <QTest>

namespace {

using Clock = sound::RealTimePace::Clock;
using std::chrono::milliseconds;

constexpr int RateHz = 1000; // one frame a millisecond keeps the arithmetic readable
// Each callback hands out ten frames, 10 ms at this rate.
constexpr int BufferFrames = 10;

// A driver that calls back at a fixed interval on a fake clock; sleeping advances the clock.
struct Driver {
    Clock::time_point now{};
    int sleeps = 0;
    std::int64_t dropped = 0;
    std::int64_t framesOut = 0;

    // The pace reads the time from now and sleeps by moving now forward to the deadline, never
    // back.
    sound::RealTimePace pace{RateHz,
                             {[this] { return now; },
                              [this](Clock::time_point until) {
                                  ++sleeps;
                                  now = std::max(now, until);
                              }}};
    // Declared after pace, so start takes the same initial time before any run.
    Clock::time_point start = now;

    void run(int buffers, milliseconds interval) {
        for (int i = 0; i < buffers; ++i) {
            // Frames reported as behind are counted as dropped and handed out on top of the
            // buffer's own frames.
            const std::int64_t behind = pace.framesBehind(BufferFrames);
            dropped += behind;
            framesOut += behind + BufferFrames;
            now += interval;
        }
    }
    std::int64_t elapsedFrames() const {
        // Milliseconds since start converted to frames; at 1000 Hz that is one frame a
        // millisecond.
        return std::chrono::duration_cast<milliseconds>(now - start).count() * RateHz / 1000;
    }
};

} // namespace

class RealTimePaceTest : public QObject {
    Q_OBJECT

private slots:
    void aDriverOffItsPaceIsHeldToTheClock_data();
    void aDriverOffItsPaceIsHeldToTheClock();
    void aLongStallRestartsTheClockInsteadOfRushing();
    void aRestartForgetsTheFramesFallenBehind();
};

void RealTimePaceTest::aDriverOffItsPaceIsHeldToTheClock_data() {
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("sleeps");
    QTest::addColumn<bool>("drops");
    // A 9 ms interval runs ahead of 10 ms buffers and must sleep; 12 ms falls 2 frames behind a
    // callback and must drop them.
    QTest::newRow("fast, like SDL's rounded-down delay") << 9 << true << false;
    QTest::newRow("on time") << 10 << false << false;
    QTest::newRow("slow, rendering takes long") << 12 << false << true;
}

void RealTimePaceTest::aDriverOffItsPaceIsHeldToTheClock() {
    QFETCH(int, intervalMs);
    QFETCH(bool, sleeps);
    QFETCH(bool, drops);
    Driver driver;
    driver.run(500, milliseconds(intervalMs));
    // Five seconds on: the frames handed out match the clock to within the buffer queued.
    QCOMPARE_GE(driver.framesOut, driver.elapsedFrames() - BufferFrames);
    QCOMPARE_LE(driver.framesOut, driver.elapsedFrames() + 2 * BufferFrames);
    QCOMPARE(driver.sleeps > 0, sleeps);
    QCOMPARE(driver.dropped > 0, drops);
}

void RealTimePaceTest::aLongStallRestartsTheClockInsteadOfRushing() {
    Driver driver;
    driver.run(10, milliseconds(10));
    // A 5 second gap counts as a stall: nothing is dropped, so the 20 callbacks hand out exactly
    // 200 frames.
    driver.now += std::chrono::seconds(5);
    driver.run(10, milliseconds(10));
    QCOMPARE(driver.dropped, 0);
    QCOMPARE(driver.framesOut, 20 * BufferFrames);
}

// A new piece starts: what fell behind before it is not rendered into the piece.
void RealTimePaceTest::aRestartForgetsTheFramesFallenBehind() {
    Driver driver;
    driver.run(10, milliseconds(10));
    // The 80 ms fallen behind before restart() is forgotten, while the same 80 ms gap after it is
    // dropped in full.
    driver.now += milliseconds(80);
    driver.pace.restart();
    driver.run(10, milliseconds(10));
    QCOMPARE(driver.dropped, 0);
    driver.now += milliseconds(80);
    driver.run(1, milliseconds(10));
    QCOMPARE(driver.dropped, 80);
}

QTEST_MAIN(RealTimePaceTest)
#include "tst_real_time_pace.moc"
