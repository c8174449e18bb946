#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterNightOut() {}

} // namespace QVN
