#pragma once

#include <QApplication>

// The application object of both executables. Anything that escapes the game's code or an event
// handler ends the program with one line on standard error, the music closed and the settings
// store flushed, instead of an abort that loses what the player has stored.
namespace platform {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
