#pragma once

// Registers the Japanese fonts: the game names the proportional gothic face "ＭＳ Ｐゴシック",
// which IPAPGothic stands in for with the same metrics.
namespace platform {

void RegisterGameFonts();

} // namespace platform
