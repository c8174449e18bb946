#pragma once

#include <QElapsedTimer>

// Every pause and window-timer interval of the game goes through here, so that tests can run
// the game many times faster than real time with the same order of events.
namespace platform {

// Lets the window system handle what is pending, without waiting.
void DoEvents();

// Waits the given time while the windows stay responsive (timers and input are handled).
void Sleep(int pauseMs);

// DoEvents, Sleep, DoEvents: the game's way of writing a fixed pause.
void Pause(int pauseMs);

// Paces the frames of an animation against the clock: each frame is due one interval after the
// one before it was due, so the time spent drawing does not add up into a slower animation.
// After a stall of more than a frame (a pause between two flights of the ball) the next frame
// is a whole interval away again, instead of frames rushed to catch up.
class FrameClock {
public:
    explicit FrameClock(int frameMs) : m_frameMs(frameMs) {}

    // DoEvents, waiting until the next frame is due, DoEvents: what Pause is to a fixed pause.
    void waitForNextFrame();

private:
    int m_frameMs;
    QElapsedTimer m_clock;
    qint64 m_dueNs = 0;
};

// The interval a window timer really uses for the given nominal one.
int TimerInterval(int intervalMs);

// Blocks on the event queue until the condition holds; the processor idles meanwhile.
template <class Condition> void WaitUntil(Condition condition);
void WaitForMoreEvents();

// Milliseconds on a steady clock, in game time: at pace 0.01 it runs a hundred times faster.
double PacedClockMs();

// 1.0 is real time; 0.01 runs a hundred times faster. Tests set it.
void SetPaceScale(double scale);
double PaceScale();

template <class Condition> void WaitUntil(Condition condition) {
    while (!condition())
        WaitForMoreEvents();
}

} // namespace platform
