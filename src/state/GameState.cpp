/*
 * Puts every variable of the shared QVN state back to the value it starts with: numbers and flags
 * to zero or false, texts to empty, and arrays to all zeros. A variable added to the header has to
 * be added here too, or it keeps its value between runs.
 */
#include "state/GameState.h"

namespace QVN {

void resetGameState() {
    CurrentMidi.clear();
    MessageAdvanced = 0;
    ChoiceResult = 0;
    PlayerFamilyName.clear();
    PlayerGivenName.clear();
    SavedScene.clear();
    RouteBranch = 0;
    CandidateHeroine = {};
    EndingHeroine = 0;
    SaveAccepted = 0;
    SkipTalk = false;

    PartnerX = PartnerY = PlayerX = PlayerY = BossX = BossY = 0;
    WorkField = {};
    WorkLeft = 0;
    ClockHour = 0.0F;
    ClosingHour = 0;
    BossTitle.clear();
    BlinkToggle = 0;
    AnimationPhase = 0;
    DiceStop = 0;
    DiceFace = 0;
    MoveDirection = 0;
    FriendSlotUsed = {};
    FriendChoice = 0;
    PayrollEffect = 0;
    ActiveEffect = 0;
    BoardStage = 0.0;

    HandX = 0;
    WordChainActive = 0;
    GiveUpPressed = 0;
    KaraokeActive = 0;
    KaraokeSlot = 0;
    KaraokeMark = 0;
    KaraokeInput.clear();
}

} // namespace QVN
