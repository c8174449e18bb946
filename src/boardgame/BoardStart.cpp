/*
 * Resets the board for a stage. Pieces go back to fixed starting cells and both standing effects
 * clear. The work grid empties and is refilled at random free cells with the stage's starting
 * count. The assist can lower that count, but not below one, and the tester switch sets it to one
 * and moves the boss mid-board. The clock and closing hour are set last.
 */
#include "boardgame/BoardAssist.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"

#include "platform/Random.h"

#include <algorithm>

namespace QVN {
namespace {

void putPiecesAtTheirStart() {
    PartnerX = 24;
    PartnerY = 9;
    PlayerX = 24;
    PlayerY = 0;
    BossX = kBossStartX;
    BossY = kBossStartY;
    PayrollEffect = kNoEffect;
    ActiveEffect = kNoEffect;
}

// Column 0, where the boss starts, never gets a starting piece.
void layStartingWork(int count) {
    for (int piece = 0; piece < count; ++piece) {
        int x = 0;
        int y = 0;
        do {
            x = platform::randomBelow(kBoardColumns - 1) + 1;
            y = platform::randomBelow(kBoardRows);
        } while (WorkField[x][y] != 0);
        WorkField[x][y] = 1;
    }
}

} // namespace

void prepareBoard(double stage, bool testerSwitch, const BoardAssist& assist) {
    BoardStage = stage;
    putPiecesAtTheirStart();
    WorkField = {};
    Int16 count = 0;
    // With no row for the stage, count stays 0 and the boss title and friend slots keep their
    // earlier values.
    if (const std::optional<StageRow> row = stageRowFor(stage)) {
        BossTitle = row->bossTitle;
        // Example: workAtStart 5 with fewerPieces 2 gives 3; fewerPieces 6 gives -1, which is
        // raised to 1.
        count = static_cast<Int16>(std::max(row->workAtStart - assist.fewerPieces, 1));
        FriendSlotUsed[1] = row->friendSlot1;
        FriendSlotUsed[2] = row->friendSlot2;
    }
    if (testerSwitch) {
        count = 1;
        BossX = 15;
        BossY = 5;
    }
    layStartingWork(count);
    WorkLeft = count;
    ClockHour = 9.0F;
    // Example: extraHours 3 gives a closing hour of 20.
    ClosingHour = static_cast<Int16>(17 + assist.extraHours);
    CurrentAssist = assist;
}

} // namespace QVN
