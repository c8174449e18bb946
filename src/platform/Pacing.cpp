#include "platform/Pacing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace platform {
namespace {

double& scaleValue() {
    static double scale = 1.0;
    return scale;
}

void deletePendingWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A pause at the current pace, in the whole milliseconds timers can wait. What falls below a
// millisecond is carried on to the next pause rather than rounded up to one: run fast, a
// stream of short pauses then takes its scaled time in all, not a millisecond each.
int scaledPauseMs(int pauseMs) {
    static double carriedMs = 0;
    if (pauseMs <= 0)
        return 0;
    const double owedMs = pauseMs * scaleValue() + carriedMs;
    const int wholeMs = static_cast<int>(owedMs);
    carriedMs = owedMs - wholeMs;
    return wholeMs;
}

void waitMilliseconds(int ms) {
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    deletePendingWindows();
}

} // namespace

void doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    deletePendingWindows();
}

void waitForMoreEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    deletePendingWindows();
}

void Sleep(int pauseMs) {
    waitMilliseconds(scaledPauseMs(pauseMs));
}

void pause(int pauseMs) {
    doEvents();
    Sleep(pauseMs);
    doEvents();
}

void FrameClock::waitForNextFrame() {
    doEvents();
    const auto frameNs = static_cast<qint64>(std::llround(m_frameMs * paceScale() * 1e6));
    if (!m_clock.isValid())
        m_clock.start();
    const qint64 nowNs = m_clock.nsecsElapsed();
    m_dueNs = nowNs - m_dueNs > frameNs ? nowNs + frameNs : m_dueNs + frameNs;
    constexpr qint64 NsPerMs = 1000000;
    waitMilliseconds(static_cast<int>((m_dueNs - nowNs + NsPerMs - 1) / NsPerMs));
    doEvents();
}

int timerInterval(int intervalMs) {
    if (intervalMs <= 0)
        return 0;
    return std::max(1, static_cast<int>(std::lround(intervalMs * scaleValue())));
}

double pacedClockMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return static_cast<double>(clock.nsecsElapsed()) / 1.0e6 / scaleValue();
}

void setPaceScale(double scale) {
    scaleValue() = scale;
}

double paceScale() {
    return scaleValue();
}

} // namespace platform
