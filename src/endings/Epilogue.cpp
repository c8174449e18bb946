#include "endings/Endings.h"

namespace QVN {

void PlayEpilogue() {}

} // namespace QVN
