#include "platform/ProgramEnd.h"

#include "platform/SettingsStore.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

void (*&shutdownStep())() {
    static void (*step)() = nullptr;
    return step;
}

bool& endThrows() {
    static bool throws = false;
    return throws;
}

} // namespace

void EndProgram() {
    if (shutdownStep())
        shutdownStep()();
    FlushSettings();
    if (endThrows())
        throw ProgramEnded{};
    std::fflush(nullptr);
    // Quick exit: destructors of windows still nested in wait loops must not run.
    std::_Exit(0);
}

void SetShutdownStep(void (*step)()) {
    shutdownStep() = step;
}

void SetEndThrows(bool throws) {
    endThrows() = throws;
}

} // namespace platform
