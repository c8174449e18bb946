#pragma once

// Each game opens its own window and returns when the game is over, leaving the window up: the
// chapter unloads it once its next scene is open, so that the screen is never empty between.
namespace QVN {

void PlayVolleyballGame();
void PlayKaraokeGame();
void PlayWordChainGame();

void unloadVolleyballGame();
void unloadKaraokeGame();
void unloadWordChainGame();

} // namespace QVN
