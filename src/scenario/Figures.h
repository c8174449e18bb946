#pragma once

#include "scenario/Stage.h"

// Figures that appear in more than one chapter.
namespace QVN::Figures {

inline constexpr Figure KonatsuAtTheBar{"nomiyakona1", 5280, 0, "nomiyakona2", 5280, 1750};
inline constexpr Figure ShihoAtTheOffice{"shihorin", 960, 0, "shiho_m", 2880, 2520};

} // namespace QVN::Figures
