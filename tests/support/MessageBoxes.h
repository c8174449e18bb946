#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Answers the message boxes the game shows while a test runs: each one is recorded (caption,
// then text) and answered with the next button of presses, else its default button.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    QStringList captions;
    QStringList texts;
    // Button texts to press in the coming boxes, in order; then the default button.
    QStringList presses;
    // Runs as each box is seen, before it is answered.
    std::function<void()> onBox;

private:
    class Watcher;
    Watcher* m_watcher;
};
