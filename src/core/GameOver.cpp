#include "core/GameOver.h"

#include "platform/ProgramEnd.h"

namespace QVN {

void GameOver() {
    platform::EndProgram();
}

} // namespace QVN
