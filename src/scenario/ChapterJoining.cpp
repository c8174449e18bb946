#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterJoining() {}

} // namespace QVN
