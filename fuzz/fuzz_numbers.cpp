// The leading-number conversion and what the game derives from stored numbers.
#include "FuzzSupport.h"
#include "platform/Numbers.h"
#include "state/SettingsKeys.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const double value = platform::val(text);
    const double rounded = platform::roundHalfEven(value);
    // Only a finite value is held to the half-step bound; infinities and NaN skip the check.
    fuzz::require(!std::isfinite(value) || std::fabs(rounded - value) <= 0.5,
                  "rounding moves at most a half");
    // The integer conversions run on every value, including non-finite ones, and their results are
    // not checked.
    platform::toInt16(value);
    platform::toInt32(value);
    const int seen = QVN::seenEndings(text);
    fuzz::require(seen >= 0 && seen < (1 << QVN::kHeroineCount), "seen endings are eight bits");
    // Heroines 0 and kHeroineCount + 1 are tried as well. Only 1 to kHeroineCount must read back
    // as seen, but every heroine must keep the bits already set in seen.
    for (int heroine = 0; heroine <= QVN::kHeroineCount + 1; ++heroine) {
        const QString stored = QVN::formSizeWithHeroine(text, heroine);
        const bool counts = heroine >= 1 && heroine <= QVN::kHeroineCount;
        fuzz::require(!counts || QVN::endingSeen(QVN::seenEndings(stored), heroine),
                      "a recorded ending reads back as seen");
        fuzz::require((QVN::seenEndings(stored) & seen) == seen, "recording keeps earlier endings");
    }
    return 0;
}
