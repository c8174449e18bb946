#pragma once

#include <QElapsedTimer>

// Every pause and window-timer interval of the game goes through here, so that tests can run
// the game many times faster than real time with the same order of events.
namespace platform {

// Lets the window system handle what is pending, without waiting.
void doEvents();

// Waits the given time while the windows stay responsive (timers and input are handled).
void Sleep(int pauseMs);

// doEvents, Sleep, doEvents: the game's way of writing a fixed pause.
void pause(int pauseMs);

// Paces the frames of an animation against the clock: each frame is due one interval after the
// one before it was due, so the time spent drawing does not add up into a slower animation.
// After a stall of more than a frame (a pause between two flights of the ball) the next frame
// is a whole interval away again, instead of frames rushed to catch up.
class FrameClock {
public:
    explicit FrameClock(int frameMs) : m_frameMs(frameMs) {}

    // doEvents, waiting until the next frame is due, doEvents: what Pause is to a fixed pause.
    void waitForNextFrame();

private:
    int m_frameMs;
    QElapsedTimer m_clock;
    qint64 m_dueNs = 0;
};

// The interval a window timer really uses for the given nominal one.
int timerInterval(int intervalMs);

// Blocks on the event queue until the condition holds; the processor idles meanwhile.
template <class Condition> void waitUntil(Condition condition);
void waitForMoreEvents();

// Milliseconds on a steady clock, in game time: at pace 0.01 it runs a hundred times faster.
double pacedClockMs();

// 1.0 is real time; 0.01 runs a hundred times faster. Tests set it.
void setPaceScale(double scale);
double paceScale();

template <class Condition> void waitUntil(Condition condition) {
    while (!condition())
        waitForMoreEvents();
}

} // namespace platform
