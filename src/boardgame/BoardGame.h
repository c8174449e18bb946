#pragma once

namespace QVN {

// Plays the office board game of the stage stored under SceneID; returns when the work is
// cleared (a lost game ends in GameOver and never returns).
void PlayWorkGame();

// Closes the board window if it is open (the game-over window does so before it shows).
void unloadWorkGame();

} // namespace QVN
