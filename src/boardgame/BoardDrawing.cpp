#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"

#include "sound/TR_WAV.h"

namespace QVN {
namespace {

// Sets a picture only when it changes: the redraw runs twice a second over 250 cells.
void showPicture(QLabel& image, const QPixmap& picture) {
    if (image.pixmap().cacheKey() != picture.cacheKey())
        image.setPixmap(picture);
}

void clearPicture(QLabel& image) {
    if (!image.pixmap().isNull())
        image.clear();
}

void placePiece(const std::array<QLabel*, 3>& piece, Int16 x, Int16 y) {
    const QLabel& cell =
        *workGameWindow().GField.at(static_cast<std::size_t>(FieldCellIndex(x, y)));
    piece[0]->move(cell.pos());
    showPicture(*piece[0], piece[AnimationPhase + 1]->pixmap());
}

} // namespace

WorkGame& workGameWindow() {
    return SharedForm<WorkGame>::get();
}

void UpdateClock() {
    WorkGame& window = workGameWindow();
    window.Label2->setText(workLeftText(WorkLeft));
    window.lblJIKAN->setText(clockText(ClockHour));
    window.Label4->setText(closingText(ClosingHour));
}

void DrawWorkField() {
    WorkGame& window = workGameWindow();
    const QPixmap work = window.g_work[AnimationPhase]->pixmap();
    for (Int16 y = 0; y < kBoardRows; ++y) {
        for (Int16 x = 0; x < kBoardColumns; ++x) {
            QLabel& cell = *window.GField[FieldCellIndex(x, y)];
            if (WorkField[x][y] == 1)
                showPicture(cell, work);
            else
                clearPicture(cell);
        }
    }
}

void PlacePlayer(Int16 x, Int16 y) {
    placePiece(workGameWindow().g_me, x, y);
}

void PlacePartner(Int16 x, Int16 y) {
    placePiece(workGameWindow().g_kona, x, y);
}

// While the boss is at his meeting he is not drawn at all.
void PlaceBoss(Int16 x, Int16 y) {
    if (ActiveEffect == kMoveBossToMeeting && ClockHour > kMeetingHour)
        return;
    placePiece(workGameWindow().g_jyousi, x, y);
}

// A piece taken off the board by a walk or a sweep: one sound each, counters at once.
void takeWork(int x, int y) {
    TR_WAV::PlayWave(QStringLiteral("wkgwv5.wav"));
    WorkField[x][y] = 0;
    --WorkLeft;
    DrawWorkField();
    UpdateClock();
}

void showSecretary() {
    WorkGame& window = workGameWindow();
    window.tmpImage->setPixmap(window.Hojo_Work->pixmap());
    window.tmpImage->move(window.GField[secretaryCellIndex()]->pos());
}

} // namespace QVN
