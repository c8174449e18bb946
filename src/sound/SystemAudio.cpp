#include "sound/SystemAudio.h"

#include "sound/SdlAudioEngine.h"

#include <dlfcn.h>

namespace sound {
namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL loads ALSA's library itself and, where there is no sound card, ALSA prints a dozen
// "ALSA lib ..." lines while SDL probes it. The game says in one line of its own that it
// plays silently, so ALSA's own reports are silenced: on the library SDL will use, left
// loaded for the life of the process.
void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr)
        return;
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
}

} // namespace

void startSystemAudio() {
    silenceAlsa();
    installEngine(std::make_unique<SdlAudioEngine>());
}

} // namespace sound
