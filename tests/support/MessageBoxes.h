#pragma once

#include <QString>
#include <QStringList>

// Answers the message boxes the game shows while a test runs: each one is recorded (caption,
// then text) and accepted with its default button.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    QStringList captions;
    QStringList texts;

private:
    class Watcher;
    Watcher* m_watcher;
};
