#pragma once

#include <QTimer>

// A window timer whose interval goes through the game's pacing, so tests run it faster.
class GameTimer : public QTimer {
    Q_OBJECT
public:
    explicit GameTimer(QObject* parent, int intervalMs, bool enabled = true);

    void setIntervalMs(int intervalMs);
    void setEnabled(bool enabled);
    bool isEnabled() const { return isActive(); }
};
