/*
 * Wraps QTimer so every interval passes through platform::timerInterval; setEnabled starts or
 * stops it, and isEnabled reports whether it runs.
 */
#include "ui/GameTimer.h"

#include "platform/Pacing.h"

GameTimer::GameTimer(QObject* parent, int intervalMs, bool enabled) : QTimer(parent) {
    setIntervalMs(intervalMs);
    setEnabled(enabled);
}

void GameTimer::setIntervalMs(int intervalMs) {
    setInterval(platform::timerInterval(intervalMs));
}

void GameTimer::setEnabled(bool enabled) {
    if (enabled)
        start();
    else
        stop();
}
