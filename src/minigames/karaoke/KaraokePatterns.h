#pragma once

#include <QString>
#include <array>

// The rules of the karaoke call game apart from its window: call codes per beat slot, the
// player's recorded calls and the score.
namespace karaoke {

inline constexpr int kScoredSlots = 140;
inline constexpr int kRecordedSlots = 150;
inline constexpr int kPatternCount = 3;

// The call expected in a slot (from 1): 0 for none, 1 to 3 for the call of button 0 to 2.
// Anything else in the pattern, and a slot past its end, is no call.
int callAt(const QString& pattern, int slot);

// The three patterns of the pattern file; a missing file or a missing pattern reads as a
// pattern of no calls.
std::array<QString, kPatternCount> readPatterns(const QString& path);

// The player's calls: 150 slots of no call.
QString emptyCalls();

// Records the call of button index in the slot, the later call in a slot replacing the
// earlier; a slot outside 1 to 150 records nothing.
void recordCall(QString& calls, int slot, int index);

// Slots 1 to 140 where the player's call is the expected one (no call where none is due
// counts too).
int countMatches(const QString& pattern, const QString& calls);

// Out of 100: one miss is forgiven.
int score(int matches);

// Where the song stands in beat slots of four sixteenths: the slot now playing, and the slot a
// click counts for, which is the next one until half the beat has gone and the one after from
// then on. Both come from one reading of the song position, so they never disagree.
struct BeatSlots {
    int slot;
    int mark;
};
BeatSlots slotsAt(int sixteenths);

} // namespace karaoke
