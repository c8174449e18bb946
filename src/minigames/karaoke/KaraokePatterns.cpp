/*
 * The karaoke rules over strings of call digits, one character per beat slot. The same string form
 * serves for the expected patterns and for the player's record.
 */
#include "minigames/karaoke/KaraokePatterns.h"

#include "platform/TextFiles.h"

#include <algorithm>

namespace karaoke {

// For example, in the pattern "0310", slot 2 reads '3' and gives 3, while slot 5 lies past the end
// and gives 0.
int callAt(const QString& pattern, int slot) {
    if (slot < 1 || slot > pattern.size())
        return 0;
    const QChar code = pattern.at(slot - 1);
    if (code < QLatin1Char('1') || code > QLatin1Char('3'))
        return 0;
    return code.unicode() - '0';
}

std::array<QString, kPatternCount> readPatterns(const QString& path) {
    std::array<QString, kPatternCount> patterns;
    auto reader = platform::FieldReader::open(path);
    if (!reader)
        return patterns;
    for (QString& pattern : patterns) {
        if (reader->atEnd())
            break;
        pattern = reader->next();
    }
    return patterns;
}

QString emptyCalls() {
    return QString(kRecordedSlots, QLatin1Char('0'));
}

void recordCall(QString& calls, int slot, int index) {
    if (slot < 1 || slot > kRecordedSlots || slot > calls.size())
        return;
    // Index 0 to 2 is stored as '1' to '3'; a later call in the same slot overwrites the earlier
    // one.
    calls[slot - 1] = QLatin1Char(static_cast<char>('1' + index));
}

int countMatches(const QString& pattern, const QString& calls) {
    int matches = 0;
    for (int slot = 1; slot <= kScoredSlots; ++slot) {
        if (callAt(pattern, slot) == callAt(calls, slot))
            ++matches;
    }
    return matches;
}

int score(int matches) {
    // The +1 forgives one miss: 139 matches gives 140*100/140 = 100, while 138 gives 13900/140 =
    // 99.
    return std::min((matches + 1) * 100 / kScoredSlots, 100);
}

BeatSlots slotsAt(int sixteenths) {
    // The +6 moves the mark one slot further after half a beat: 13 gives mark (13+6)/4 = 4, and 14
    // gives 20/4 = 5.
    return {sixteenths / 4, (sixteenths + 6) / 4};
}

} // namespace karaoke
