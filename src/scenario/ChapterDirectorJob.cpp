#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterDirectorJob() {}

} // namespace QVN
