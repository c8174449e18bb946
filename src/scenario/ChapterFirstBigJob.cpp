#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterFirstBigJob() {}

} // namespace QVN
