#pragma once

#include "platform/Pacing.h"
#include "state/GameState.h"
#include "ui/GameForm.h"

// The ways the game waits for the player: windows' handlers only record what happened, and
// these return once they have.
namespace ui {

// Clears a flag that a window's handler sets, then handles events until it is set again: a
// click or key handled before the call counts for nothing.
void waitForFlag(QVN::Int16& flag);

// Shows the shared window W modal to the whole program and returns once the player's answer
// has hidden or unloaded it. The window stays loaded for its caller to read.
template <class W> void showModalAndWait() {
    W& window = SharedForm<W>::get();
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    platform::waitUntil(
        [] { return !SharedForm<W>::isLoaded() || !SharedForm<W>::get().isVisible(); });
}

} // namespace ui
