// The karaoke pattern file and the rules that read the patterns.
#include "FuzzSupport.h"
#include "minigames/karaoke/KaraokePatterns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::WriteFile(QStringLiteral("KaraPat.txt"), fuzz::Bytes(data, size));
    QString calls = karaoke::EmptyCalls();
    for (const QString& pattern : karaoke::ReadPatterns(path)) {
        for (int slot = 0; slot <= karaoke::kRecordedSlots + 1; ++slot) {
            const int call = karaoke::CallAt(pattern, slot);
            fuzz::Require(call >= 0 && call <= 3, "a call is 0 to 3");
            if (call > 0)
                karaoke::RecordCall(calls, slot, call - 1);
        }
        const int matches = karaoke::CountMatches(pattern, calls);
        fuzz::Require(matches >= 0 && matches <= karaoke::kScoredSlots, "matches within the slots");
        const int score = karaoke::Score(matches);
        fuzz::Require(score >= 0 && score <= 100, "a score out of 100");
    }
    fuzz::Require(calls.size() == karaoke::kRecordedSlots, "the calls keep their slots");
    return 0;
}
