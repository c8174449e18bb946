#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterVerdict() {}

} // namespace QVN
