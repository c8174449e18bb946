/*
 * Swaps the platform's process starter for a recorder while an instance lives; the starter is a
 * plain function, so record reaches the instance through a file-level pointer, which the
 * constructor asserts is free.
 */
#include "support/ProcessStarts.h"

#include "platform/Processes.h"
#include "state/SettingsKeys.h"

namespace {

ProcessStarts* current = nullptr;

} // namespace

ProcessStarts::ProcessStarts() {
    Q_ASSERT(!current);
    current = this;
    platform::setProcessStarter(&ProcessStarts::record);
}

ProcessStarts::~ProcessStarts() {
    platform::setProcessStarter(nullptr);
    current = nullptr;
}

bool ProcessStarts::record(const QString& program, const QString& workingDirectory) {
    current->programs << program;
    current->workingDirectory = workingDirectory;
    current->tokenAtStart = QVN::readKey(QVN::Key::NXTCHK);
    return current->succeeds;
}
