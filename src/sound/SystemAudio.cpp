#include "sound/SystemAudio.h"

namespace sound {

void StartSystemAudio() {}

} // namespace sound
