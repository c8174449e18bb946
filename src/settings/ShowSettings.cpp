/*
 * Shows the settings window modally, then clears the music name and unloads the shared form.
 */
#include "settings/SetProp.h"
#include "settings/Settings.h"

#include "state/GameState.h"
#include "ui/PlayerWaits.h"

namespace QVN {

void ShowSettings() {
    ui::showModalAndWait<SetProp>();
    CurrentMidi.clear();
    SharedForm<SetProp>::Unload();
}

} // namespace QVN
