// The leading-number conversion and what the game derives from stored numbers.
#include "FuzzSupport.h"
#include "platform/Numbers.h"
#include "state/SettingsKeys.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    const double value = platform::Val(text);
    const double rounded = platform::RoundHalfEven(value);
    fuzz::Require(!std::isfinite(value) || std::fabs(rounded - value) <= 0.5,
                  "rounding moves at most a half");
    platform::ToInt16(value);
    platform::ToInt32(value);
    const int seen = QVN::SeenEndings(text);
    fuzz::Require(seen >= 0 && seen < (1 << QVN::kHeroineCount), "seen endings are eight bits");
    for (int heroine = 0; heroine <= QVN::kHeroineCount + 1; ++heroine) {
        const QString stored = QVN::FormSizeWithHeroine(text, heroine);
        const bool counts = heroine >= 1 && heroine <= QVN::kHeroineCount;
        fuzz::Require(!counts || QVN::EndingSeen(QVN::SeenEndings(stored), heroine),
                      "a recorded ending reads back as seen");
        fuzz::Require((QVN::SeenEndings(stored) & seen) == seen, "recording keeps earlier endings");
    }
    return 0;
}
