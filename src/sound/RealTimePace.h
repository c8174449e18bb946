#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace sound {

// Holds an output that nothing hears (SDL's dummy driver) to the wall clock. SDL sleeps a
// rounded-down buffer time between its callbacks and adds the time spent rendering, so on its
// own the music would run a little fast or slow, and with it the position the karaoke game
// follows and the moment a piece ends.
class RealTimePace {
public:
    using Clock = std::chrono::steady_clock;
    // The clock and the sleep; tests pass their own.
    struct TimeSource {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    explicit RealTimePace(int rateHz, TimeSource time = systemTime());

    // Called on the audio thread before each buffer of the given size. Sleeps while the stream
    // is more than that buffer ahead of the clock; returns how many frames it has fallen
    // behind, which the caller renders and drops to catch up.
    std::int64_t framesBehind(int bufferFrames);
    // Forgets the frames handed out so far: the next buffer starts the clock again, from
    // whenever it comes.
    void restart() { m_framesOut = -1; }

private:
    static TimeSource systemTime();
    Clock::time_point dueTime(std::int64_t frames) const;

    int m_rateHz;
    TimeSource m_time;
    Clock::time_point m_start;
    std::int64_t m_framesOut = -1;
};

} // namespace sound
