#pragma once

// Desktop keys on buttons: Enter and the keypad's Enter press the focused button in every
// window, as Space does, not only in dialogs.
namespace platform {

// Installed once for the whole application.
void installButtonKeys();

} // namespace platform
