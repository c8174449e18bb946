/*
 * Runs the phone-mark choice. The friend panel shows a face for each offered slot plus a decline
 * button, and the code waits until a click handler sets FriendChoice. A choice of 0 declines and
 * replays the player's turn. Any other choice turns the panel to that friend's two moves, and the
 * code waits again until FriendChoice holds a move code, which carryOutMove acts on.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "ui/ClickableLabel.h"

#include "platform/Pacing.h"

#include <QGroupBox>
#include <QPushButton>

namespace QVN {
namespace {

void offerFriends(WorkGame& window) {
    window.Command2->show();
    for (int slot = 1; slot <= 2; ++slot) {
        ClickableLabel& face = *window.HelperFace[slot - 1];
        // A slot whose stored heroine is not one of the seven friends has no face to show.
        if (!friendSlotOffered(slot)) {
            face.hide();
            continue;
        }
        const Int16 heroine = CandidateHeroine[slot];
        // Uses the same offset of 2 as ShowTurnOwner(FriendChoice + 2): heroine 3 shows Face[5].
        face.setPixmap(window.Face[heroine + 2]->pixmap());
        face.setToolTip(friendOf(heroine).fullName);
        face.show();
    }
    window.Frame2->setTitle(QStringLiteral("クリックでHelper選択"));
    window.Frame2->show();
    ShowBoardPrompt(QStringLiteral("呼び出す友達（コネ）を選択してください。"));
}

void offerMoves(WorkGame& window) {
    ShowBoardPrompt(QStringLiteral("必殺技を選択してください。"));
    window.Frame2->setTitle(QStringLiteral("クリックで必殺技選択"));
    for (ClickableLabel* face : window.HelperFace)
        face->hide();
    window.Command2->hide();
    ShowTurnOwner(static_cast<Int16>(FriendChoice + 2));
    for (int button = 0; button < 2; ++button) {
        // Buttons 0 and 1 give codes heroine*10+1 and +2; for friend 4 these are 41 and 42.
        const SpecialMove& move = moveOf(moveCodeFor(FriendChoice, button));
        window.cmdWaza[button]->setText(move.caption);
        window.cmdWaza[button]->setToolTip(move.tooltip);
        window.cmdWaza[button]->show();
    }
}

} // namespace

void CallFriend() {
    WorkGame& window = workGameWindow();
    offerFriends(window);
    // Reset before waiting so a value left from an earlier call cannot end the wait at once.
    FriendChoice = -1;
    platform::waitUntil([] { return FriendChoice >= 0; });
    if (FriendChoice == 0) {
        // Declined: the friend stays callable, and the player rolls again at once.
        window.Frame2->hide();
        // PlayerTurn rolls anew, and a further phone mark calls CallFriend again from inside this
        // call.
        PlayerTurn();
        return;
    }
    offerMoves(window);
    // Here FriendChoice still holds the heroine number (1 to 7), below 10, so the wait holds until
    // a move code is written.
    platform::waitUntil([] { return FriendChoice >= 10; });
    for (QPushButton* button : window.cmdWaza)
        button->hide();
    window.Frame2->hide();
    carryOutMove(FriendChoice);
}

} // namespace QVN
