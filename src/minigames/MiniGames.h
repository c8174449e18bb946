#pragma once

namespace QVN {

void PlayVolleyballGame();
void PlayKaraokeGame();
void PlayWordChainGame();

} // namespace QVN
