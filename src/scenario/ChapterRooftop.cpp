#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterRooftop() {}

} // namespace QVN
