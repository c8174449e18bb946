/*
 * Ends the process from any depth of nesting: closeDown runs the optional shutdown hook and then
 * flushes the settings. exitNow flushes the C streams and calls _Exit, so no destructors or atexit
 * handlers run. With endThrows set, endProgram throws ProgramEnded after closeDown instead of
 * exiting.
 */
#include "platform/ProgramEnd.h"

#include "platform/SettingsStore.h"

#include <QCoreApplication>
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

void closeDown() {
    // The hook stays null until the sound layer registers one.
    if (shutdownStep())
        shutdownStep()();
    flushSettings();
}

// Quick exit: destructors of windows still nested in wait loops must not run.
[[noreturn]] void exitNow(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

void endProgram() {
    closeDown();
    if (endThrows())
        throw ProgramEnded{};
    exitNow(0);
}

void endAfterFault(const QString& fault) {
    std::fprintf(stderr, "%s: ended after an unexpected fault: %s\n",
                 qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(fault));
    closeDown();
    exitNow(1);
}

void setShutdownStep(void (*step)()) {
    shutdownStep() = step;
}

void setEndThrows(bool throws) {
    endThrows() = throws;
}

} // namespace platform
