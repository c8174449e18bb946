/*
 * Runs the player's and the partner's turns. A die face is redrawn, paced by a FrameClock, until
 * the space bar sets DiceStop. The modifier then adjusts the value, and the piece walks one
 * arrow-key step at a time while DiceStop counts down. Each step takes any work on the cell it
 * lands on, or else plays a step sound. A phone mark on the player's die hands the turn to
 * CallFriend instead of walking.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"

#include "platform/Pacing.h"
#include "sound/TR_WAV.h"

namespace QVN {
namespace {

enum class Walker { Player, Partner };

// Rolls until the space bar copies the face on show into DiceStop.
void rollDice(Walker walker, int range, DiceModifier modifier) {
    WorkGame& window = workGameWindow();
    // The loop below ends only once DiceStop holds 0 or more, so a stale value must not carry
    // over.
    DiceStop = -1;
    ShowTurnOwner(walker == Walker::Player ? 0 : 1);
    ShowBoardPrompt(QStringLiteral("ダイスをとめてください。"));
    // lblDice[1] shows the modifier's picture for the whole roll, while lblDice[0] shows the
    // rolling face.
    window.lblDice[1]->setPixmap(window.Dice[modifierPictureIndex(modifier)]->pixmap());
    platform::FrameClock frames(50);
    while (DiceStop < 0) {
        DiceFace = drawDiceFace(range);
        window.lblDice[0]->setPixmap(window.Dice[DiceFace]->pixmap());
        frames.waitForNextFrame();
    }
}

// Waits for an arrow that keeps the piece on the board; arrows pressed earlier do not count.
int waitForArrow(Int16 x, Int16 y) {
    MoveDirection = -1;
    platform::waitUntil([x, y] {
        if (MoveDirection < 0)
            return false;
        if (onBoard(stepX(x, MoveDirection), stepY(y, MoveDirection)))
            return true;
        // An arrow that would leave the board is dropped and the wait goes on.
        MoveDirection = -1;
        return false;
    });
    return MoveDirection;
}

// One arrow per step, every step, even once the board is empty.
void walk(Walker walker) {
    Int16& x = walker == Walker::Player ? PlayerX : PartnerX;
    Int16& y = walker == Walker::Player ? PlayerY : PartnerY;
    // Example: a stop of 3 gives four steps, with the prompt showing 3, 2, 1, 0 and the count
    // ending at -1; a stop of 0 still gives one step.
    while (DiceStop >= 0) {
        const int direction = waitForArrow(x, y);
        x = static_cast<Int16>(stepX(x, direction));
        y = static_cast<Int16>(stepY(y, direction));
        if (walker == Walker::Player)
            PlacePlayer(x, y);
        else
            PlacePartner(x, y);
        // Shows the count before the decrement.
        ShowBoardPrompt(QStringLiteral("あと") + QString::number(DiceStop) +
                        QStringLiteral("歩進めます。"));
        --DiceStop;
        if (WorkField[x][y] == 1)
            takeWork(x, y);
        else
            TR_WAV::PlayWave(walker == Walker::Player ? QStringLiteral("wkgwv3.wav")
                                                      : QStringLiteral("wkgwv4.wav"));
    }
}

} // namespace

void PlayerTurn() {
    const DiceModifier modifier = playerDiceModifier();
    rollDice(Walker::Player, playerDiceRange(), modifier);
    // The phone mark skips both the modifier and the walk.
    if (DiceStop == kPhoneMark) {
        CallFriend();
    } else {
        DiceStop = modifiedDiceStop(DiceStop, modifier);
        ShowBoardPrompt(QStringLiteral("移動してください。"));
        walk(Walker::Player);
    }
    // Paced after either branch, including a turn spent calling a friend.
    platform::pause(500);
}

void PartnerTurn() {
    const DiceModifier modifier = partnerDiceModifier();
    rollDice(Walker::Partner, kPartnerDiceRange, modifier);
    DiceStop = modifiedDiceStop(DiceStop, modifier);
    walk(Walker::Partner);
    platform::pause(500);
}

} // namespace QVN
