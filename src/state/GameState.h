#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The shared state of module QVN: every variable that outlives a procedure. All start as zero
// or empty text; resetGameState puts them back (tests use it between runs).
namespace QVN {

using Int16 = std::int16_t;

inline constexpr Int16 kTrue = -1;
inline constexpr Int16 kFalse = 0;

// Story flow.
inline QString CurrentMidi;
inline Int16 MessageAdvanced = 0;
inline Int16 ChoiceResult = 0;
inline QString PlayerFamilyName;
inline QString PlayerGivenName;
inline QString SavedScene;
inline Int16 RouteBranch = 0;
inline std::array<Int16, 4> CandidateHeroine{};
inline Int16 EndingHeroine = 0;
inline Int16 SaveAccepted = 0;
inline bool SkipTalk = false;

// Office board game.
inline constexpr int kBoardColumns = 25;
inline constexpr int kBoardRows = 10;
// The stage of the game on the board, read from the store once when the board is set up.
inline double BoardStage = 0.0;
inline Int16 PartnerX = 0;
inline Int16 PartnerY = 0;
inline Int16 PlayerX = 0;
inline Int16 PlayerY = 0;
inline Int16 BossX = 0;
inline Int16 BossY = 0;
inline std::array<std::array<Int16, 11>, 26> WorkField{};
inline Int16 WorkLeft = 0;
inline float ClockHour = 0.0F;
inline Int16 ClosingHour = 0;
inline QString BossTitle;
inline Int16 BlinkToggle = 0;
inline Int16 AnimationPhase = 0;
inline Int16 DiceStop = 0;
inline Int16 DiceFace = 0;
inline Int16 MoveDirection = 0;
inline std::array<Int16, 3> FriendSlotUsed{};
inline Int16 FriendChoice = 0;
inline Int16 PayrollEffect = 0;
inline Int16 ActiveEffect = 0;

// Mini-games.
inline Int16 HandX = 0;
inline Int16 WordChainActive = 0;
inline Int16 GiveUpPressed = 0;
inline Int16 KaraokeActive = 0;
inline Int16 KaraokeSlot = 0;
inline Int16 KaraokeMark = 0;
inline QString KaraokeInput;

void resetGameState();

} // namespace QVN
