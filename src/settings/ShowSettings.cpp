#include "settings/SetProp.h"
#include "settings/Settings.h"

#include "platform/Pacing.h"
#include "state/GameState.h"

namespace QVN {

void ShowSettings() {
    SharedForm<SetProp>::get().show();
    platform::WaitUntil(
        [] { return !SharedForm<SetProp>::IsLoaded() || !SharedForm<SetProp>::get().isVisible(); });
    CurrentMidi.clear();
    SharedForm<SetProp>::Unload();
}

} // namespace QVN
