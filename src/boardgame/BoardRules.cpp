/*
 * Holds the board game's window-free rules over the shared state: the stage table looked up by
 * exact stage number, the dice ranges and modifiers, the boss's step count and random walk, the
 * effects of moves, the sweep bands and the counter texts. The boss's walk lays a piece through
 * layWork on each empty cell he enters, which keeps WorkLeft in step with WorkField. Moves act in
 * one of three ways: they move pieces at once, set PayrollEffect, or set ActiveEffect, which the
 * dice, boss and drawing code then read.
 */
#include "boardgame/BoardRules.h"

#include "boardgame/BoardAssist.h"
#include "boardgame/Friends.h"
#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace QVN {
namespace {

// Values of the friend-slot columns in the stage table: 0 leaves a slot open, and -1 closes it.
constexpr Int16 kOpen = 0;
constexpr Int16 kClosed = -1;

// Counts pieces in a rectangle without bounds checks; the band callers keep it on the board
// because their centres run from 1 to the size minus 2.
int workInRect(int left, int top, int width, int height) {
    int count = 0;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
            count += WorkField[x][y] == 1 ? 1 : 0;
    return count;
}

// The first centre from 1 to last whose band holds strictly more than every earlier one.
template <class CountBand> int bestBand(int last, CountBand countBand) {
    // Starting below any count lets centre 1 win even when no band holds work, and the strict
    // comparison keeps the earliest band on a tie.
    int best = 1;
    int bestCount = -1;
    for (int centre = 1; centre <= last; ++centre) {
        const int count = countBand(centre);
        if (count > bestCount) {
            best = centre;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

std::optional<std::size_t> stageIndex(double stage) {
    // Only an exact match counts, so 2.5 has no index.
    for (std::size_t index = 0; index < kStageCount; ++index)
        if (stage == static_cast<double>(index))
            return index;
    return std::nullopt;
}

std::optional<StageRow> stageRowFor(double stage) {
    static const std::array<StageRow, kStageCount> rows{{
        {QStringLiteral("係長"), 20, kClosed, kClosed},
        {QStringLiteral("課長"), 20, kOpen, kClosed},
        {QStringLiteral("部長"), 40, kOpen, kClosed},
        {QStringLiteral("取締役"), 40, kOpen, kOpen},
        {QStringLiteral("社長"), 40, kOpen, kOpen},
    }};
    if (const std::optional<std::size_t> index = stageIndex(stage))
        return rows[*index];
    return std::nullopt;
}

bool onBoard(int x, int y) {
    return x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardRows;
}

int stepX(int x, int direction) {
    // A direction other than the four moves nowhere: stepX(3, kUp) stays 3.
    return x + (direction == kRight ? 1 : 0) - (direction == kLeft ? 1 : 0);
}

int stepY(int y, int direction) {
    return y + (direction == kDown ? 1 : 0) - (direction == kUp ? 1 : 0);
}

int modifierPictureIndex(DiceModifier modifier) {
    switch (modifier) {
    case DiceModifier::PlusOne:
        return 7;
    case DiceModifier::PlusTwo:
        return 8;
    case DiceModifier::Double:
        return 10;
    case DiceModifier::None:
        break;
    }
    return 9;
}

Int16 modifiedDiceStop(Int16 stoppedFace, DiceModifier modifier) {
    switch (modifier) {
    case DiceModifier::PlusOne:
        return static_cast<Int16>(stoppedFace + 1);
    case DiceModifier::PlusTwo:
        return static_cast<Int16>(stoppedFace + 2);
    case DiceModifier::Double:
        // The stop is the step count minus one, so doubling works on steps: face 2 means 3 steps,
        // doubled to 6 and stored as 5.
        return static_cast<Int16>((stoppedFace + 1) * 2 - 1);
    case DiceModifier::None:
        break;
    }
    return stoppedFace;
}

int playerDiceRange() {
    // With both friend slots spent the range is 600, which gives only faces 0 to 5. Otherwise the
    // range is 800 until 13:00 and 1000 after, leaving more room for the phone mark.
    if (FriendSlotUsed[1] != 0 && FriendSlotUsed[2] != 0)
        return 600;
    return ClockHour <= 13.0F ? 800 : 1000;
}

Int16 drawDiceFace(int range) {
    // Every raw face above 5 folds into kPhoneMark, so with range 1000 the four raw faces 6 to 9
    // all show the phone.
    return static_cast<Int16>(std::min(platform::randomBelow(range / 100), int(kPhoneMark)));
}

DiceModifier playerDiceModifier() {
    if (ActiveEffect == kMovePlayerDouble)
        return DiceModifier::Double;
    if (ActiveEffect == kMovePlayerPlusOne)
        return DiceModifier::PlusOne;
    return DiceModifier::None;
}

DiceModifier partnerDiceModifier() {
    // Later checks override earlier ones: doubling from EndingHeroine 8 or from ActiveEffect beats
    // the payroll +2.
    DiceModifier modifier = DiceModifier::None;
    if (PayrollEffect == kMovePartnerPlusTwo)
        modifier = DiceModifier::PlusTwo;
    if (EndingHeroine == 8)
        modifier = DiceModifier::Double;
    if (ActiveEffect == kMovePartnerDouble)
        modifier = DiceModifier::Double;
    return modifier;
}

bool workGameLost() {
    // A clock exactly at closing time does not lose, and three pieces left still wins.
    return ClockHour > ClosingHour && WorkLeft > 3;
}

int bossStepCount(double stage) {
    const int payrollCut = PayrollEffect == kMoveSlowBoss ? 1 : 0;
    int steps = 1;
    // Stages are compared exactly, so stage 0 and any non-listed number keep one step.
    if (stage == 1.0 || stage == 2.0) {
        steps = 2 - payrollCut;
    } else if (stage == 3.0 || stage == 4.0) {
        steps = static_cast<int>(stage) - payrollCut;
        if (ActiveEffect == kMoveBossWithSecretary)
            steps = 1;
        if (ActiveEffect == kMovePublicAddress)
            steps -= 1;
    }
    // The result never drops below one: stage 3 with the payroll cut and assist 2 gives 3 - 1 - 2
    // = 0, which is raised to 1.
    return std::max(steps - CurrentAssist.slowerBoss, 1);
}

bool bossAwayAtMeeting() {
    return ActiveEffect == kMoveBossToMeeting && ClockHour >= kMeetingHour;
}

int drawDirection() {
    return platform::randomBelow(4) + 1;
}

int chooseBossDirection(const std::function<int()>& drawDirection) {
    const auto freeCellAhead = [](int direction) {
        const int x = stepX(BossX, direction);
        const int y = stepY(BossY, direction);
        return onBoard(x, y) && WorkField[x][y] == 0;
    };
    // The last of the five draws that points at an empty on-board cell wins. If none does, one
    // extra draw is taken even if it leads onto work, and an off-board result starts the round
    // again.
    for (;;) {
        int chosen = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int direction = drawDirection();
            if (freeCellAhead(direction))
                chosen = direction;
        }
        if (chosen == 0)
            chosen = drawDirection();
        if (onBoard(stepX(BossX, chosen), stepY(BossY, chosen)))
            return chosen;
    }
}

void layWork(int x, int y) {
    WorkField[x][y] = 1;
    ++WorkLeft;
}

bool stepBoss() {
    const int direction = chooseBossDirection(drawDirection);
    BossX = static_cast<Int16>(stepX(BossX, direction));
    BossY = static_cast<Int16>(stepY(BossY, direction));
    // Entering a cell that already holds work lays nothing and returns false.
    if (WorkField[BossX][BossY] != 0)
        return false;
    layWork(BossX, BossY);
    return true;
}

bool friendSlotOffered(int slot) {
    // Only slots 1 and 2 qualify, and only while unused and holding a heroine that isFriend
    // accepts.
    return (slot == 1 || slot == 2) && FriendSlotUsed[slot] == 0 &&
           isFriend(CandidateHeroine[slot]);
}

void applyMoveEffect(Int16 code) {
    switch (code) {
    case kMoveBossToPlayer:
        BossX = PlayerX;
        BossY = PlayerY;
        break;
    case kMovePlayerToBoss:
        PlayerX = BossX;
        PlayerY = BossY;
        break;
    case kMoveSlowBoss:
    case kMovePartnerPlusTwo:
        // Both payroll moves share PayrollEffect, so a later one replaces the earlier.
        PayrollEffect = code;
        break;
    case kMoveReopenFirstSlot:
        FriendSlotUsed[1] = 0;
        break;
    case kMoveLateClosing:
        ClosingHour = 20;
        break;
    case kMovePublicAddress:
    case kMovePlayerPlusOne:
    case kMovePlayerDouble:
    case kMovePartnerDouble:
    case kMoveBossWithSecretary:
    case kMoveBossToMeeting:
        // These moves share ActiveEffect, so only the last of them stays in force.
        ActiveEffect = code;
        break;
    default:
        break;
    }
}

int shredderRow() {
    // Centres 1 to kBoardRows - 2 keep the three-row band on the board.
    return bestBand(kBoardRows - 2,
                    [](int row) { return workInRect(0, row - 1, kBoardColumns, 3); });
}

int faxColumn() {
    return bestBand(kBoardColumns - 2,
                    [](int column) { return workInRect(column - 1, 0, 3, kBoardRows); });
}

Int16 FieldCellIndex(Int16 x, Int16 y) {
    // Cells are numbered row by row: cell (x, y) is y * kBoardColumns + x.
    return static_cast<Int16>(y * kBoardColumns + x);
}

Int16 secretaryCellIndex() {
    const Int16 after = FieldCellIndex(static_cast<Int16>(BossX + 1), BossY);
    // The index after the boss's passes this test for every cell except the last one on the board.
    if (after < kBoardColumns * kBoardRows)
        return after;
    return FieldCellIndex(static_cast<Int16>(BossX - 1), BossY);
}

QString clockText(float hour) {
    const int wholeHours = static_cast<int>(std::floor(hour));
    // Any fraction counts as half past, so both 13.5 and 13.25 read 13:30.
    const bool halfPast = hour != static_cast<float>(wholeHours);
    return QStringLiteral("%1:%2")
        .arg(wholeHours, 2, 10, QLatin1Char('0'))
        .arg(halfPast ? QStringLiteral("30") : QStringLiteral("00"));
}

QString closingText(Int16 hour) {
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

QString workLeftText(Int16 workLeft) {
    // Padded to three digits, so 7 reads 007.
    return QStringLiteral("%1").arg(workLeft, 3, 10, QLatin1Char('0'));
}

} // namespace QVN
