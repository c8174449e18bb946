/*
 * Drives the board window one step per call. move() checks that the window is up and lets the
 * test's before hook act first. It then answers a board message, handles the friend panel, stops
 * the dice or walks one step, tried in that order. Friend choices follow friendCalls for Clear and
 * Lose and HumanBoardChoices for Person. Dice, positions and friend state are read straight from
 * the game's globals.
 */
#include "support/BoardGamePlayer.h"

#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"
#include "support/BoardSession.h"
#include "support/HumanBoardChoices.h"
#include "ui/ClickableLabel.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace QVN;

namespace {

// kUp, kRight and kDown map to their arrows; kLeft and any other value give Left.
Qt::Key arrowKey(int direction) {
    switch (direction) {
    case kUp:
        return Qt::Key_Up;
    case kRight:
        return Qt::Key_Right;
    case kDown:
        return Qt::Key_Down;
    default:
        return Qt::Key_Left;
    }
}

} // namespace

// Returns false when the board window is not loaded or hidden, so the caller can try its other
// handlers.
bool BoardGamePlayer::move() {
    if (!SharedForm<WorkGame>::isLoaded())
        return false;
    WorkGame& window = SharedForm<WorkGame>::get();
    if (!window.isVisible())
        return false;
    if (before && before(window))
        return true;
    if (window.lblYajirusi->isVisible()) {
        messages << window.Label3->text();
        QTest::keyClick(&window, Qt::Key_Return);
    } else if (window.Frame2->isVisible()) {
        answerFriendPanel(window);
    } else if (rolling(window)) {
        // Person presses space at once. The other goals press only when DiceFace matches, relying
        // on repeated calls to catch the face as the dice turns.
        if (m_goal == Goal::Person || DiceFace == wantedFace(window))
            QTest::keyClick(&window, Qt::Key_Space);
    } else if (walking()) {
        walkOneStep(window);
    } else {
        return false;
    }
    return true;
}

// Watches the dice like a sharp-eyed player: six pips to clear, one pip to lose, and the phone
// mark whenever a friend worth calling is on offer.
QVN::Int16 BoardGamePlayer::wantedFace(const WorkGame& window) const {
    // The phone mark is wanted only on the player's own dice, recognised by "---" in lblWho[0].
    const bool playersDice = window.lblWho[0]->text() == QStringLiteral("---");
    if (playersDice && friendOnOffer())
        return kPhoneMark;
    return m_goal == Goal::Clear ? 5 : 0;
}

// Slots run 1 and 2, as CandidateHeroine is indexed; any offered slot holding a heroine from
// friendCalls counts.
bool BoardGamePlayer::friendOnOffer() const {
    for (const FriendCall& call : friendCalls)
        for (int slot = 1; slot <= 2; ++slot)
            if (friendSlotOffered(slot) && CandidateHeroine[slot] == call.heroine)
                return true;
    return false;
}

void BoardGamePlayer::answerFriendPanel(WorkGame& window) {
    if (m_goal == Goal::Person) {
        answerLikeAPerson(window);
        return;
    }
    // The move buttons show once a friend is called. The button is taken from the friendCalls
    // entry for FriendChoice, and its code is recorded through moveCodeFor.
    if (window.cmdWaza[0]->isVisible()) {
        for (const FriendCall& call : friendCalls) {
            if (call.heroine == FriendChoice) {
                movesChosen << moveCodeFor(FriendChoice, call.move);
                QTest::mouseClick(window.cmdWaza[call.move], Qt::LeftButton);
                return;
            }
        }
        return;
    }
    // Faces are tried in friendCalls' order of preference. HelperFace is 0-based while slots are
    // 1-based. With no match, Command2 declines the call.
    for (const FriendCall& call : friendCalls) {
        for (int slot = 1; slot <= 2; ++slot) {
            if (window.HelperFace[slot - 1]->isVisible() &&
                CandidateHeroine[slot] == call.heroine) {
                QTest::mouseClick(window.HelperFace[slot - 1], Qt::LeftButton);
                return;
            }
        }
    }
    QTest::mouseClick(window.Command2, Qt::LeftButton);
}

void BoardGamePlayer::answerLikeAPerson(WorkGame& window) {
    if (window.cmdWaza[0]->isVisible()) {
        const Int16 move = HumanBoardChoices::sensibleMove(FriendChoice);
        movesChosen << move;
        // The move code's last digit picks the button: code 12 gives 12 % 10 - 1 = 1, the second
        // button.
        QTest::mouseClick(window.cmdWaza[move % 10 - 1], Qt::LeftButton);
    } else if (const int slot = HumanBoardChoices::friendSlotToCall()) {
        QTest::mouseClick(window.HelperFace[slot - 1], Qt::LeftButton);
    } else {
        QTest::mouseClick(window.Command2, Qt::LeftButton);
    }
}

void BoardGamePlayer::walkOneStep(WorkGame& window) {
    // The partner walks when lblWho[0] shows the label compared here; otherwise the player's
    // position is used.
    const bool partner = window.lblWho[0]->text() == QStringLiteral("同僚");
    const int x = partner ? PartnerX : PlayerX;
    const int y = partner ? PartnerY : PlayerY;
    // Lose steps onto cells without work; the other goals step toward the nearest work.
    const int direction = m_goal == Goal::Lose ? HumanBoardChoices::stepAroundWork(x, y)
                                               : HumanBoardChoices::stepTowardWork(x, y);
    QTest::keyClick(&window, arrowKey(direction));
}
