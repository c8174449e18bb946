#pragma once

#include "state/GameState.h"

#include <QString>

// Help for a player who keeps losing the same day's work. A first attempt at a stage plays as
// the stage table says; each game lost at that stage makes the next attempt at it easier, until
// the stage is cleared. The count of lost games is kept in a section of the store of its own.
namespace QVN {

struct BoardAssist {
    Int16 fewerPieces = 0; // fewer pieces laid at the start
    Int16 extraHours = 0;  // closing time later by this many hours
    Int16 slowerBoss = 0;  // steps the boss takes fewer per turn (he still takes one)

    bool eases() const { return fewerPieces > 0 || extraHours > 0 || slowerBoss > 0; }
};

// The easing for an attempt at a stage after the given number of lost games there; none for a
// first attempt or a stage outside the table.
BoardAssist assistFor(double stage, int lostGames);

// The easing of the game now on the board (set-up sets it).
inline BoardAssist CurrentAssist;

// Games lost at a stage so far; recorded on a loss, forgotten once the stage is cleared.
int lostGamesAt(double stage);
void recordLostGame(double stage);
void forgetLostGames(double stage);

// What the partner tells the player when the day is easier than last time.
QString assistMessage(const BoardAssist& assist);

} // namespace QVN
