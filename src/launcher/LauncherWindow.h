#pragma once

#include "platform/SettingsStore.h"

#include <QWidget>

class QPushButton;

// The launcher: leaves the one-time handshake in the settings store and starts the game.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* parent = nullptr);

    // Writes the handshake, flushes the store and starts the main executable; false when it
    // could not be started (the handshake is taken back then). What kept the store from taking
    // the handshake goes to storeProblem when given (None when the store was not the reason).
    static bool startGame(platform::StoreProblem* storeProblem = nullptr);

    void showCentred();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startClicked();
    QPushButton* m_start;
    QPushButton* m_options;
    QPushButton* m_quit;
};
