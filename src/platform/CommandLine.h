#pragma once

// The options every program of the game answers before it needs a display: --help and
// --version print on standard output and the program ends.
namespace platform {

enum class Program { Launcher, MainGame };

// True when the command line asked for help or the version, which is then printed; the
// program should end with status 0. Other arguments are left to Qt.
bool answerCommandLine(int argc, char* argv[], Program program);

} // namespace platform
