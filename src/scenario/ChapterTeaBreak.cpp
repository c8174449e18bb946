#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterTeaBreak() {}

} // namespace QVN
