#include "settings/Settings.h"

namespace QVN {

void SavePoint(const QString&) {}

} // namespace QVN
