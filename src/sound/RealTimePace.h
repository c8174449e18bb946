#pragma once

#include <chrono>
#include <cstdint>

namespace sound {

// Holds an output that nothing hears (SDL's dummy driver) to the wall clock. SDL sleeps a
// rounded-down buffer time between its callbacks and adds the time spent rendering, so on its
// own the music would run a little fast or slow, and with it the position the karaoke game
// follows and the moment a piece ends.
class RealTimePace {
public:
    explicit RealTimePace(int rateHz) : m_rateHz(rateHz) {}

    // Called on the audio thread before each buffer of the given size. Sleeps while the stream
    // is ahead of the clock; returns how many frames it has fallen behind, which the caller
    // renders and drops to catch up.
    std::int64_t framesBehind(int bufferFrames);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point dueTime(std::int64_t frames) const;

    int m_rateHz;
    Clock::time_point m_start;
    std::int64_t m_framesOut = -1;
};

} // namespace sound
