#pragma once

namespace QVN {

// The lost board game: banner, the witch's offer, then undo (restart at the last save) or quit.
// Never returns.
[[noreturn]] void GameOver();

} // namespace QVN
