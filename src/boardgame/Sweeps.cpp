#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"

#include "platform/Pacing.h"

#include <QFrame>

namespace QVN {
namespace {

// One position of a sweep: the marker over a band of three cells, their work taken.
void sweepThrough(QFrame& marker, int left, int top, int width, int height) {
    marker.move(workGameWindow()
                    .GField[FieldCellIndex(static_cast<Int16>(left), static_cast<Int16>(top))]
                    ->pos());
    marker.show();
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
            if (WorkField[x][y] == 1)
                takeWork(x, y);
    platform::pause(250);
}

} // namespace

// Right to left along the three rows holding the most work.
void shredderSweep() {
    QFrame& marker = *workGameWindow().Sumire1;
    const int row = shredderRow();
    for (int x = kBoardColumns - 1; x >= 0; --x)
        sweepThrough(marker, x, row - 1, 1, 3);
    marker.hide();
}

// Top to bottom along the three columns holding the most work.
void faxSweep() {
    QFrame& marker = *workGameWindow().Sumire2;
    const int column = faxColumn();
    for (int y = 0; y < kBoardRows; ++y)
        sweepThrough(marker, column - 1, y, 3, 1);
    marker.hide();
}

} // namespace QVN
