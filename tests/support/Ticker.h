#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// Runs the action on every tick of a fast timer while the test's procedure runs: the stand-in for
// a player who acts while the game waits.
class Ticker : public QObject {
public:
    explicit Ticker(std::function<void()> action, int intervalMs = 1)
        : m_action(std::move(action)) {
        connect(&m_timer, &QTimer::timeout, this, [this] { m_action(); });
        m_timer.start(intervalMs);
    }

private:
    QTimer m_timer;
    std::function<void()> m_action;
};
