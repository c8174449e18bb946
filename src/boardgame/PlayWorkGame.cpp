/*
 * Runs one board game from setup to clear. After setup it shows the rules pages on stage 0 and an
 * assist notice when the assist eases play. It then repeats cycles of boss, player and partner
 * turns until the clock passes the closing hour or no work is left. A lost game is recorded before
 * GameOver is called. After that the stage's lost games are forgotten, the clear scene plays and
 * the window unloads.
 */
#include "boardgame/BoardAssist.h"
#include "boardgame/BoardGame.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"
#include "ui/ClickableLabel.h"

#include "core/GameOver.h"
#include "platform/Pacing.h"
#include "platform/Screen.h"
#include "sound/TR_Midi.h"
#include "ui/GameTimer.h"

namespace QVN {
namespace {

void playCycle() {
    if (!platform::inputMethodOff(workGameWindow()))
        ShowBoardMessage(
            QStringLiteral("*** IMEがONになっていると遊べません！ IMEをOFFにしてください。 ***"));
    BossTurn();
    // Tested before each later turn: once WorkLeft reaches 0, the rest of the cycle's turns are
    // skipped.
    if (WorkLeft > 0)
        PlayerTurn();
    if (WorkLeft > 0)
        PartnerTurn();
    // Half an hour a cycle: from 9.0 to a closing hour of 17, the loop condition ClockHour <= 17
    // allows 17 cycles.
    ClockHour += 0.5F;
    UpdateClock();
}

void celebrateClear() {
    WorkGame& window = workGameWindow();
    window.Label5->setEnabled(false);
    window.kona_piece[0]->show();
    TR_Midi::CloseMidi();
    TR_Midi::PlayMidi(QStringLiteral("wgfanf.mid"));
    CurrentMidi.clear(); // the fanfare plays once
    platform::pause(800);
    window.kona_piece[1]->show();
    ShowBoardSpeech(QStringLiteral("小夏"),
                    QStringLiteral("やったね！") + PlayerFamilyName +
                        QStringLiteral("君！！ 時間内に仕事が終わったわ。"));
}

} // namespace

void PlayWorkGame() {
    SetUpWorkGame();
    if (BoardStage == 0.0)
        ShowWorkGameRules();
    if (CurrentAssist.eases())
        ShowBoardMessage(assistMessage(CurrentAssist));
    // Ends on whichever comes first: the clock passing ClosingHour or WorkLeft reaching 0.
    while (ClockHour <= ClosingHour && WorkLeft >= 1)
        playCycle();
    if (workGameLost()) {
        recordLostGame(BoardStage);
        GameOver();
    }
    forgetLostGames(BoardStage);
    celebrateClear();
    unloadWorkGame();
}

// The timers stop first: a tick while the window waits for deletion would open a new one.
void unloadWorkGame() {
    if (!SharedForm<WorkGame>::isLoaded())
        return;
    WorkGame& window = workGameWindow();
    window.Timer1->stop();
    window.Timer2->stop();
    SharedForm<WorkGame>::Unload();
}

} // namespace QVN
