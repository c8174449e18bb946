#pragma once

// Real key and mouse events need a window system. A suite that drives the game with xdotool
// runs itself again on a private Xvfb server (with openbox, where installed, for the window
// frames), unless it already runs on X.
//
//     int main(int argc, char** argv) {
//         if (const auto status = runOnPrivateDisplay(argc, argv))
//             return *status;
//         QApplication app(argc, argv);   // on X now, or without X when none could be started
//         ...
//     }
#include <optional>

// The exit status of the run on the private server; nothing when this process should run the
// suite itself (it is on X already, or Xvfb or xdotool is missing).
std::optional<int> runOnPrivateDisplay(int argc, char** argv);

// True when the suite runs on X with xdotool at hand.
bool realInputAvailable();
