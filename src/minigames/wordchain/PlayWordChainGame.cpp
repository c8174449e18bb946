#include "minigames/MiniGames.h"

namespace QVN {

void PlayWordChainGame() {}

} // namespace QVN
