#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"

#include "platform/Random.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/Placement.h"

namespace QVN {
namespace {

void openBoardWindow() {
    WorkGame& window = WorkGameWindow();
    window.show();
    CentreWindow(window);
    window.activateWindow();
    window.setFocus();
    // The story windows go while the game is on; the chapter opens them again for its scene.
    SharedForm<MainMessage>::Unload();
    SharedForm<MainPicture>::Unload();
}

void putPiecesAtTheirStart() {
    PartnerX = 24;
    PartnerY = 9;
    PlayerX = 24;
    PlayerY = 0;
    BossX = 0;
    BossY = 5;
    PayrollEffect = 0;
    ActiveEffect = 0;
    PlacePartner(PartnerX, PartnerY);
    PlacePlayer(PlayerX, PlayerY);
    PlaceBoss(BossX, BossY);
}

// Column 0, where the boss starts, never gets a starting piece.
void layStartingWork(int count) {
    for (int piece = 0; piece < count; ++piece) {
        int x = 0;
        int y = 0;
        do {
            x = platform::RandomBelow(kBoardColumns - 1) + 1;
            y = platform::RandomBelow(kBoardRows);
        } while (WorkField[x][y] != 0);
        WorkField[x][y] = 1;
    }
}

} // namespace

void SetUpWorkGame() {
    TR_Midi::CloseMidi();
    CurrentMidi = QStringLiteral("WorkFire.mid");
    TR_Midi::KeepMidiPlaying();
    openBoardWindow();

    putPiecesAtTheirStart();
    WorkField = {};

    Int16 count = 0;
    if (const std::optional<StageRow> row = StageRowFor(LoadSceneID())) {
        BossTitle = row->bossTitle;
        count = row->workAtStart;
        FriendSlotUsed[1] = row->friendSlot1;
        FriendSlotUsed[2] = row->friendSlot2;
    }
    // The tester's switch: one piece and the boss mid-board; the next redraw shows him there.
    if (ReadKey(Key::PibbsMode) == QLatin1String("ON")) {
        count = 1;
        BossX = 15;
        BossY = 5;
    }
    layStartingWork(count);

    WorkGame& window = WorkGameWindow();
    DrawWorkField();
    ShowTurnOwner(0);
    WorkLeft = count;
    ClockHour = 9.0F;
    ClosingHour = 17;
    UpdateClock();
    window.lblDice[0]->setPixmap(window.Dice[0]->pixmap());
    window.lblDice[1]->setPixmap(window.Dice[9]->pixmap());
}

} // namespace QVN
