#include "sound/SystemAudio.h"

#include "sound/SdlAudioEngine.h"

namespace sound {

void StartSystemAudio() {
    InstallEngine(std::make_unique<SdlAudioEngine>());
}

} // namespace sound
