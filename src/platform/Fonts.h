#pragma once

#include <QString>

// The game's Japanese fonts. The windows name the proportional gothic face "ＭＳ Ｐゴシック",
// which IPAPGothic stands in for with the same metrics.
namespace platform {

void registerGameFonts();

// Without any font that has Japanese glyphs every label shows boxes: this notice, in English
// so that it can be read then, says which package to install. Empty when such a font exists.
QString missingJapaneseFontNotice();

// Prints the notice on standard error, once for the launcher and the game it starts.
void warnOfMissingJapaneseFont();

} // namespace platform
