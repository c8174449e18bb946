#include "scenario/Chapters.h"

namespace QVN {

void PlayChapterTrainingDay() {}

} // namespace QVN
