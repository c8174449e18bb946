/*
 * Blocks until a window's handler sets the given flag afresh.
 */
#include "ui/PlayerWaits.h"

namespace ui {

void waitForFlag(QVN::Int16& flag) {
    flag = QVN::kFalse;
    platform::waitUntil([&flag] { return flag != QVN::kFalse; });
}

} // namespace ui
