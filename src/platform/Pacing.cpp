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

} // namespace

void DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    deletePendingWindows();
}

void WaitForMoreEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    deletePendingWindows();
}

void Sleep(int pauseMs) {
    const int scaledMs = TimerInterval(pauseMs);
    if (scaledMs <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(scaledMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    deletePendingWindows();
}

void Pause(int pauseMs) {
    DoEvents();
    Sleep(pauseMs);
    DoEvents();
}

int TimerInterval(int intervalMs) {
    if (intervalMs <= 0)
        return 0;
    return std::max(1, static_cast<int>(std::lround(intervalMs * scaleValue())));
}

double PacedClockMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return static_cast<double>(clock.nsecsElapsed()) / 1.0e6 / scaleValue();
}

void SetPaceScale(double scale) {
    scaleValue() = scale;
}

double PaceScale() {
    return scaleValue();
}

} // namespace platform
