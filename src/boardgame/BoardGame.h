#pragma once

namespace QVN {

// Plays the office board game of the stage stored under SceneID; returns when the work is
// cleared (a lost game ends in GameOver and never returns).
void PlayWorkGame();

} // namespace QVN
