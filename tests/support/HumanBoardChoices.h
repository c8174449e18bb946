#pragma once

#include "state/GameState.h"

// How a sensible person plays the office board game, shared by the test player and the win-rate
// benchmark: each step toward the nearest work, the first friend on offer at the phone mark, and
// the move whose tooltip plainly helps most at that moment.
namespace HumanBoardChoices {

// The arrow (QVN::Direction) for one step of a walker at (x, y): toward the nearest work, or,
// to lose on purpose, onto a cell without work. Work under the walker's own feet only counts
// once he has left it.
int stepTowardWork(int x, int y);
int stepAroundWork(int x, int y);

// The friend slot (1 or 2) to call at the phone mark; 0 when none is on offer.
int friendSlotToCall();

// The move (a MoveCode) chosen for a friend just called.
QVN::Int16 sensibleMove(QVN::Int16 heroine);

} // namespace HumanBoardChoices
