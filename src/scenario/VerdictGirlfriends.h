#pragma once

#include "state/GameState.h"

namespace QVN {

// The heroine of the ending (1 to 8) steps forward as the player's girlfriend and the
// president gives in; any other number plays nothing.
void playGirlfriendSteppingForward(Int16 heroine);

} // namespace QVN
