#include "minigames/MiniGames.h"

namespace QVN {

void PlayVolleyballGame() {}

} // namespace QVN
