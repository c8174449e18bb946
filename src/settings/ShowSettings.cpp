#include "settings/Settings.h"

namespace QVN {

void ShowSettings() {}

} // namespace QVN
