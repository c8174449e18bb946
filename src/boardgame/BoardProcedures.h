#pragma once

#include "state/GameState.h"

#include <QString>

class WorkGame;

// The board game's procedures. Each works on the shared board state and the one board window.
namespace QVN {

// The board window, created on first use.
WorkGame& workGameWindow();

// Set-up and drawing.
void SetUpWorkGame();
void UpdateClock();
void DrawWorkField();
void PlacePlayer(Int16 x, Int16 y);
void PlacePartner(Int16 x, Int16 y);
void PlaceBoss(Int16 x, Int16 y);
// Clears a piece from a cell holding work, keeping WorkLeft, with its sound and the counters.
void takeWork(int x, int y);
// Puts the secretary's picture beside the boss.
void showSecretary();

// Turns of a cycle.
void BossTurn();
void PlayerTurn();
void PartnerTurn();

// The friend panel and the special moves.
void CallFriend();
void carryOutMove(Int16 code);
void shredderSweep();
void faxSweep();

// Message area.
void ShowBoardPrompt(const QString& text);
void ShowBoardMessage(const QString& text);
void ShowBoardSpeech(const QString& speaker, const QString& text);
void ShowTurnOwner(Int16 index);
void ShowWorkGameRules();

} // namespace QVN
