#include "minigames/MiniGames.h"

namespace QVN {

void PlayKaraokeGame() {}

} // namespace QVN
