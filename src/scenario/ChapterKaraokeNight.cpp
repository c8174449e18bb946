#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterKaraokeNight() {}

} // namespace QVN
