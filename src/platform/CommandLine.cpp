/*
 * Answers --help and --version from argc and argv alone, printing with printf before any Qt object
 * is made. Each option counts wherever it appears among the arguments, in its long or short
 * spelling. Help wins when both are given, and only the first lines of the help text differ
 * between the launcher and the main game.
 */
#include "platform/CommandLine.h"

#include <cstdio>
#include <cstring>

namespace platform {
namespace {

bool asked(int argc, char* argv[], const char* longName, const char* shortName) {
    // Index 0 is the program name, so the scan starts at 1. Only whole arguments match, so "-hv"
    // counts as neither option.
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], longName) == 0 || std::strcmp(argv[index], shortName) == 0)
            return true;
    }
    return false;
}

void printHelp(Program program) {
    if (program == Program::Launcher) {
        std::printf("Usage: quorvin [OPTION]\n"
                    "Quorvin, an office visual novel with mini-games: opens the launcher, from "
                    "which the\ngame starts.\n");
    } else {
        std::printf("Usage: QVN_MAIN [OPTION]\n"
                    "The game itself. It is started by the launcher (quorvin, or QVN in a "
                    "build); started\nany other way it shows a message and ends.\n");
    }
    // This part of the help is shared by both programs and printed after the program-specific
    // lines.
    std::printf("\n"
                "  -h, --help     show this help and end\n"
                "  -v, --version  show the version and end\n"
                "\n"
                "Environment:\n"
                "  QUORVIN_DATA       the game data directory (pictures, music, effects, text)\n"
                "  QUORVIN_SOUNDFONT  the General MIDI SoundFont (.sf2 or .sf3) for the music\n"
                "\n"
                "Settings and progress are kept in ${XDG_CONFIG_HOME:-~/.config}/Tervo/"
                "Tervo.ini.\n");
}

} // namespace

bool answerCommandLine(int argc, char* argv[], Program program) {
    if (asked(argc, argv, "--help", "-h")) {
        printHelp(program);
        return true;
    }
    if (asked(argc, argv, "--version", "-v")) {
        // QVN_VERSION must expand to a C string for the %s.
        std::printf("Quorvin %s\n"
                    "Code under the MIT licence; pictures, music, effects and text under CC BY "
                    "4.0.\n",
                    QVN_VERSION);
        return true;
    }
    return false;
}

} // namespace platform
