// The karaoke pattern file and the rules that read the patterns.
#include "FuzzSupport.h"
#include "minigames/karaoke/KaraokePatterns.h"

// The loop tries slots 0 to kRecordedSlots + 1, so callAt and recordCall see slots past the
// recorded count as well as the recorded ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeFile(QStringLiteral("KaraPat.txt"), fuzz::bytes(data, size));
    QString calls = karaoke::emptyCalls();
    for (const QString& pattern : karaoke::readPatterns(path)) {
        for (int slot = 0; slot <= karaoke::kRecordedSlots + 1; ++slot) {
            const int call = karaoke::callAt(pattern, slot);
            fuzz::require(call >= 0 && call <= 3, "a call is 0 to 3");
            // A call of 0 records nothing, and calls 1 to 3 are stored as 0 to 2.
            if (call > 0)
                karaoke::recordCall(calls, slot, call - 1);
        }
        const int matches = karaoke::countMatches(pattern, calls);
        fuzz::require(matches >= 0 && matches <= karaoke::kScoredSlots, "matches within the slots");
        const int score = karaoke::score(matches);
        fuzz::require(score >= 0 && score <= 100, "a score out of 100");
    }
    // However many patterns and slots were tried, the calls string must still hold exactly
    // kRecordedSlots characters.
    fuzz::require(calls.size() == karaoke::kRecordedSlots, "the calls keep their slots");
    return 0;
}
