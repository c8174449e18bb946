#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "ui/ClickableLabel.h"

#include "sound/TR_Midi.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace QVN;

namespace {

// The key codes the board handles, as the game numbers them.
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

int gameKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space:
        return kKeySpace;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    default:
        return qtKey;
    }
}

} // namespace

void WorkGame::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(gameKeyCode(event->key()));
}

void WorkGame::Form_KeyDown(int KeyCode) {
    switch (KeyCode) {
    case kKeySpace:
        // The space bar stops the dice; it is deaf while no dice rolls.
        if (DiceStop < 0) {
            DiceStop = DiceFace;
            MessageAdvanced = kTrue;
        }
        return;
    case kKeyLeft:
        MoveDirection = kLeft;
        break;
    case kKeyUp:
        MoveDirection = kUp;
        break;
    case kKeyRight:
        MoveDirection = kRight;
        break;
    case kKeyDown:
        MoveDirection = kDown;
        break;
    default:
        break;
    }
    MessageAdvanced = kTrue;
}

void WorkGame::Timer1_Timer() {
    TR_Midi::KeepMidiPlaying();
}

// A board left hidden behind the game-over window stays still: that window takes its answer
// from the animation phase the two share.
void WorkGame::Timer2_Timer() {
    if (!isVisible())
        return;
    BlinkToggle = BlinkToggle ? kFalse : kTrue;
    AnimationPhase = BlinkToggle ? 1 : 0;
    PlacePartner(PartnerX, PartnerY);
    PlacePlayer(PlayerX, PlayerY);
    PlaceBoss(BossX, BossY);
    DrawWorkField();
}

// The rules open in the middle of whatever waits, and that wait resumes after the last page.
// A click while they are already open is ignored rather than stacking a second set.
void WorkGame::Label5_Click() {
    if (!Label5->isEnabled() || m_rulesOpen)
        return;
    m_rulesOpen = true;
    ShowWorkGameRules();
    m_rulesOpen = false;
}

// Each click of the friend panel counts only in the state it belongs to: a face or
// "つかわない" while the panel waits for a friend, a move while a friend is chosen and no move
// is. Two clicks handled in one pass must not spend both slots or multiply the choice twice.
void WorkGame::HelperFace_Click(int Index) {
    const int slot = Index + 1;
    if (FriendChoice != -1 || !friendSlotOffered(slot))
        return;
    FriendChoice = CandidateHeroine[slot];
    FriendSlotUsed[slot] = kTrue;
}

void WorkGame::cmdWaza_Click(int Index) {
    if (!isFriend(FriendChoice) || (Index != 0 && Index != 1))
        return;
    FriendChoice = moveCodeFor(FriendChoice, Index);
}

void WorkGame::Command2_Click() {
    if (FriendChoice == -1)
        FriendChoice = 0;
}

// The move buttons appear where the faces were, the moment a face is clicked: the second half
// of a double-click on a face would land on a move the player never chose. A double-click's
// second press, which reaches them as a double-click, is no press for them.
bool WorkGame::eventFilter(QObject* watched, QEvent* event) {
    const bool moveButton = watched == cmdWaza[0] || watched == cmdWaza[1];
    if (moveButton && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return GameForm::eventFilter(watched, event);
}

void WorkGame::Form_QueryUnload(bool& cancel) {
    cancel = false;
    endOnPlayerClose();
}
