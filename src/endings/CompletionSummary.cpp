#include "endings/Endings.h"

namespace QVN {

void ShowCompletionSummary() {}

} // namespace QVN
