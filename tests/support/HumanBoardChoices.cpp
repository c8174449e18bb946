#include "support/HumanBoardChoices.h"

#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"

#include <cstdlib>

using namespace QVN;

namespace {

struct Cell {
    int x;
    int y;
};

bool holdsWork(Cell cell) {
    return onBoard(cell.x, cell.y) && WorkField[cell.x][cell.y] == 1;
}

int distance(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

Cell nearestWork(Cell from) {
    Cell best{-1, -1};
    for (int x = 0; x < kBoardColumns; ++x) {
        for (int y = 0; y < kBoardRows; ++y) {
            const Cell cell{x, y};
            if (holdsWork(cell) && distance(from, cell) > 0 &&
                (best.x < 0 || distance(from, cell) < distance(from, best)))
                best = cell;
        }
    }
    return best;
}

// The first arrow (left, up, right, down) onto a cell the walker wants, or else any arrow that
// stays on the board.
template <class Wanted> int chooseStep(Cell from, Wanted wanted) {
    int fallback = kLeft;
    for (const int direction : {kLeft, kUp, kRight, kDown}) {
        const Cell next{stepX(from.x, direction), stepY(from.y, direction)};
        if (!onBoard(next.x, next.y))
            continue;
        fallback = direction;
        if (wanted(next))
            return direction;
    }
    return fallback;
}

int workInBand(int left, int top, int width, int height) {
    int count = 0;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
            count += holdsWork({x, y}) ? 1 : 0;
    return count;
}

} // namespace

namespace HumanBoardChoices {

int stepTowardWork(int x, int y) {
    const Cell from{x, y};
    const Cell target = nearestWork(from);
    return chooseStep(from, [&](Cell next) {
        return target.x >= 0 && distance(next, target) < distance(from, target);
    });
}

int stepAroundWork(int x, int y) {
    return chooseStep({x, y}, [](Cell next) { return !holdsWork(next); });
}

int friendSlotToCall() {
    for (int slot = 1; slot <= 2; ++slot)
        if (friendSlotOffered(slot))
            return slot;
    return 0;
}

Int16 sensibleMove(Int16 heroine) {
    switch (heroine) {
    case 1:
        return kMoveSlowBoss; // rather than bring him to the player
    case 2: {
        // Whichever sweep takes more: three rows or three columns.
        const int rows = workInBand(0, shredderRow() - 1, kBoardColumns, 3);
        const int columns = workInBand(faxColumn() - 1, 0, 3, kBoardRows);
        return rows >= columns ? kMoveShredderSweep : kMoveFaxSweep;
    }
    case 3:
        return kMovePartnerPlusTwo;
    case 4:
        // Calls the property section back for a second sweep; calling the others back would
        // only repeat a standing effect, so the boss is slowed instead.
        return FriendSlotUsed[1] != 0 && CandidateHeroine[1] == 2 ? kMoveReopenFirstSlot
                                                                  : kMovePublicAddress;
    case 5:
        return kMoveLateClosing;
    case 6:
        return kMovePlayerDouble;
    default:
        // A slow boss for most of the day early on; his meeting once the afternoon is near.
        return ClockHour < 13.0F ? kMoveBossWithSecretary : kMoveBossToMeeting;
    }
}

} // namespace HumanBoardChoices
