#include "platform/GuardedApplication.h"

#include "platform/ProgramEnd.h"

#include <exception>

namespace platform {
namespace {

// What a fault says about itself, on one line.
QString describe(std::exception_ptr fault) {
    try {
        if (fault)
            std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what()).simplified();
    } catch (...) {
    }
    return QStringLiteral("unknown fault");
}

// Reached by a fault that no code caught, outside event delivery (the game's own waits).
[[noreturn]] void endOnUncaughtFault() {
    endAfterFault(describe(std::current_exception()));
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    std::set_terminate(&endOnUncaughtFault);
}

// Caught here, a fault in an event handler never unwinds through the window system's code.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        endAfterFault(describe(std::current_exception()));
    }
}

} // namespace platform
