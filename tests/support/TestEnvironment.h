#pragma once

#include <QTemporaryDir>
#include <cstdint>

// What every game test runs in: an isolated settings store in a temporary directory, fast
// pacing, a seeded random source, a fresh module state, and endProgram throwing
// platform::ProgramEnded instead of ending the test process. Ending it puts these back and
// lifts any limit a test set on the store's free space.
class TestEnvironment {
public:
    explicit TestEnvironment(double paceScale = 0.01, std::uint64_t seed = 1);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString settingsDirectory() const { return m_settings.path(); }
    // Drops the open store, so the next read opens the file again as a new start would.
    void reopenStore() const;

private:
    QTemporaryDir m_settings;
};
