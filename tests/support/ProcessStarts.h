#pragma once

#include <QString>
#include <QStringList>

// While one lives, starting one of the game's executables spawns nothing: the start is recorded
// and answers with `succeeds`. Ending it puts the real start back. One at a time.
class ProcessStarts {
public:
    ProcessStarts();
    ~ProcessStarts();
    ProcessStarts(const ProcessStarts&) = delete;
    ProcessStarts& operator=(const ProcessStarts&) = delete;

    // Every program started, in order.
    QStringList programs;
    // The working directory of the last start.
    QString workingDirectory;
    // The handshake (NXTCHK) as the last started process would find it.
    QString tokenAtStart;
    bool succeeds = true;

private:
    static bool record(const QString& program, const QString& workingDirectory);
};
