#include "boardgame/BoardAssist.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"

#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "ui/Placement.h"
#include "ui/StoryWindows.h"

namespace QVN {
namespace {

void openBoardWindow() {
    WorkGame& window = workGameWindow();
    window.show();
    CentreWindow(window);
    window.activateWindow();
    window.setFocus();
    // The story windows go while the game is on; the chapter opens them again for its scene.
    ui::unloadStoryWindows();
}

} // namespace

void SetUpWorkGame() {
    TR_Midi::CloseMidi();
    CurrentMidi = QStringLiteral("WorkFire.mid");
    TR_Midi::KeepMidiPlaying();
    openBoardWindow();

    const double stage = LoadSceneID();
    prepareBoard(stage, readKey(Key::PibbsMode) == QLatin1String("ON"),
                 assistFor(stage, lostGamesAt(stage)));
    PlacePartner(PartnerX, PartnerY);
    PlacePlayer(PlayerX, PlayerY);
    // Drawn at his starting cell even when the tester's switch has moved him mid-board: the
    // next redraw shows him there.
    PlaceBoss(kBossStartX, kBossStartY);

    WorkGame& window = workGameWindow();
    DrawWorkField();
    ShowTurnOwner(0);
    UpdateClock();
    window.lblDice[0]->setPixmap(window.Dice[0]->pixmap());
    window.lblDice[1]->setPixmap(window.Dice[9]->pixmap());
}

} // namespace QVN
