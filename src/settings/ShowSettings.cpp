#include "settings/SetProp.h"
#include "settings/Settings.h"

#include "core/GameState.h"
#include "platform/Pacing.h"

namespace QVN {

void ShowSettings() {
    SharedForm<SetProp>::get().show();
    platform::WaitUntil(
        [] { return !SharedForm<SetProp>::IsLoaded() || !SharedForm<SetProp>::get().isVisible(); });
    CurrentMidi.clear();
    SharedForm<SetProp>::Unload();
}

} // namespace QVN
