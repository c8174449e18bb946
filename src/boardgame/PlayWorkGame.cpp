#include "boardgame/BoardGame.h"

namespace QVN {

void PlayWorkGame() {}

} // namespace QVN
