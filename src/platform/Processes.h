#pragma once

#include <QString>

// Starting the game's own executables. The game names them "QVN.EXE" (launcher) and
// "QVN_MAIN.exe" (main executable); both map to the executables beside the running one.
namespace platform {

inline constexpr const char* kLauncherName = "QVN.EXE";
inline constexpr const char* kMainExecutableName = "QVN_MAIN.exe";

// The absolute path of the executable the game calls by that name, or empty for another name.
QString executablePath(const QString& gameName);

// Flushes the settings store, then starts the named executable detached, by absolute path,
// with the game data directory as its working directory. False when it could not be started.
bool startGameExecutable(const QString& gameName);

// Tests replace the real start so that no process is spawned.
using ProcessStarter = bool (*)(const QString& program, const QString& workingDirectory);
void setProcessStarter(ProcessStarter starter);

} // namespace platform
