#include "sound/RealTimePace.h"

#include <thread>

namespace sound {

RealTimePace::RealTimePace(int rateHz, TimeSource time)
    : m_rateHz(rateHz), m_time(std::move(time)) {}

RealTimePace::TimeSource RealTimePace::systemTime() {
    return {[] { return Clock::now(); },
            [](Clock::time_point until) { std::this_thread::sleep_until(until); }};
}

std::int64_t RealTimePace::framesBehind(int bufferFrames) {
    const Clock::time_point now = m_time.now();
    if (m_framesOut < 0) {
        m_start = now;
        m_framesOut = 0;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - m_start);
    const std::int64_t dueFrames = elapsed.count() * m_rateHz / 1000000;
    const std::int64_t ahead = m_framesOut - dueFrames;
    std::int64_t behind = 0;
    if (ahead > bufferFrames) {
        // Up to one buffer ahead is what a sound card holds queued too; waiting only beyond it
        // spares the audio thread a second wake-up in most buffers.
        m_time.sleepUntil(dueTime(m_framesOut - bufferFrames));
    } else if (-ahead > m_rateHz) {
        // More than a second behind (the machine slept, the process was stopped): start the
        // clock again rather than rush through the music.
        m_start = now - (dueTime(m_framesOut) - m_start);
    } else if (ahead < 0) {
        behind = -ahead;
    }
    m_framesOut += behind + bufferFrames;
    return behind;
}

RealTimePace::Clock::time_point RealTimePace::dueTime(std::int64_t frames) const {
    return m_start + std::chrono::microseconds(frames * 1000000 / m_rateHz);
}

} // namespace sound
