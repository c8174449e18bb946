#pragma once

#include <QString>

// Ending the program from any depth of nested waits.
namespace platform {

// Thrown instead of ending the process while a test has asked for it.
struct ProgramEnded {};

// Runs the registered shutdown steps (music off), flushes the settings store and ends the
// process with status 0. Never returns.
[[noreturn]] void endProgram();

// After a fault nothing caught: writes one line naming it on standard error, then ends as
// endProgram does but with status 1. Never returns.
[[noreturn]] void endAfterFault(const QString& fault);

// The sound layer registers how to close the music; kept as a plain hook so that the platform
// layer does not depend on it.
void setShutdownStep(void (*step)());

// Tests: endProgram throws ProgramEnded instead of ending the process.
void setEndThrows(bool throws);

} // namespace platform
