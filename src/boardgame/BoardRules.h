#pragma once

#include "state/GameState.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

// The board game's rules that need no window: the stage table and the set-up, the dice, the
// boss's pace and steps, the friend slots and the moves' effects, the sweeps' bands, the
// secretary's cell and the counters' texts. They work on the shared board state of GameState.h.
namespace QVN {

struct BoardAssist;

// One row of the stage table.
struct StageRow {
    QString bossTitle;
    Int16 workAtStart;
    Int16 friendSlot1;
    Int16 friendSlot2;
};

inline constexpr int kStageCount = 5;

// A stage 0 to 4 as an index into the stage tables (compared as a number, so 3.0 is stage 3);
// none for any other stage.
std::optional<std::size_t> stageIndex(double stage);

// The row of a stage 0 to 4; none outside that range.
std::optional<StageRow> stageRowFor(double stage);

// The board at the start of a game of this stage, without the window: the pieces at their
// cells, no standing effects, the stage's row eased by the assist with its work laid, the clock
// at 9:00. The tester's switch lays a single piece and puts the boss mid-board.
void prepareBoard(double stage, bool testerSwitch, const BoardAssist& assist);

// The boss's cell at the start of a game.
inline constexpr Int16 kBossStartX = 0;
inline constexpr Int16 kBossStartY = 5;

// Directions as the arrows and the boss number them.
enum Direction : Int16 { kUp = 1, kRight = 2, kDown = 3, kLeft = 4 };

bool onBoard(int x, int y);
int stepX(int x, int direction);
int stepY(int y, int direction);

// The dice's modifiers, each with its picture in the dice store.
enum class DiceModifier { None, PlusOne, PlusTwo, Double };
int modifierPictureIndex(DiceModifier modifier);
// The stopped face (0 to 5) turned into the walk's counter: steps to take, minus one.
Int16 modifiedDiceStop(Int16 stoppedFace, DiceModifier modifier);

// R of the dice: the raw face is Int(Rnd * R / 100), everything above 5 being the phone mark.
int playerDiceRange();
inline constexpr int kPartnerDiceRange = 600;
inline constexpr Int16 kPhoneMark = 6;
// One face of a rolling dice of range R: 0 to 5 for the pips, kPhoneMark for the rest.
Int16 drawDiceFace(int range);
DiceModifier playerDiceModifier();
DiceModifier partnerDiceModifier();

// At the end of the day: more than three pieces left after closing time lose the game.
bool workGameLost();

// The boss's steps this turn (the public-address announcement is the caller's), fewer when the
// assist slows him.
int bossStepCount(double stage);
// The boss is away at his meeting: from the meeting hour once the meeting move is in force.
inline constexpr float kMeetingHour = 15.0F;
bool bossAwayAtMeeting();
// The direction of the boss's next step, from directions drawn one at a time (1 to 4): five
// tries for a free cell, the last free one drawn winning, else one more draw; a direction that
// leaves the board starts a fresh set of tries.
int chooseBossDirection(const std::function<int()>& drawDirection);
// One direction drawn at random, each with the same chance.
int drawDirection();
// Lays a piece on an empty cell, keeping WorkLeft.
void layWork(int x, int y);
// One step of the boss in a direction of his choosing; true when he laid a new piece there.
bool stepBoss();

// A friend slot (1 or 2) can be called: open, and holding one of the seven friends.
bool friendSlotOffered(int slot);
// What a move changes in the board state. The sweeps are not here: they clear their band step
// by step on screen. Anything but a move code changes nothing.
void applyMoveEffect(Int16 code);

// The centre row of the shredder's band and the centre column of the fax's: the band of three
// holding the most work, the upper or leftmost one on a tie.
int shredderRow();
int faxColumn();

Int16 FieldCellIndex(Int16 x, Int16 y);
// Where the secretary stands: the cell after the boss's, or the one before it when the boss is
// on the last cell, which has no cell after it.
Int16 secretaryCellIndex();

// Counter texts: "13:30", "17:00", "007".
QString clockText(float hour);
QString closingText(Int16 hour);
QString workLeftText(Int16 workLeft);

} // namespace QVN
