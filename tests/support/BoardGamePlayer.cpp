#include "support/BoardGamePlayer.h"

#include "boardgame/WorkGame.h"
#include "ui/ClickableLabel.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

using namespace QVN;

namespace {

struct Cell {
    int x;
    int y;
};

bool onBoard(Cell cell) {
    return cell.x >= 0 && cell.x < kBoardColumns && cell.y >= 0 && cell.y < kBoardRows;
}

bool holdsWork(Cell cell) {
    return onBoard(cell) && WorkField[cell.x][cell.y] == 1;
}

int distance(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// The arrows in the order tried, with the cell each leads to.
struct Arrow {
    Qt::Key key;
    int dx;
    int dy;
};
constexpr Arrow kArrows[] = {
    {Qt::Key_Left, -1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Right, 1, 0}, {Qt::Key_Down, 0, 1}};

// Work under the walker's own feet (laid there by the boss) only counts once he has left it.
Cell nearestWork(Cell from) {
    Cell best{-1, -1};
    for (int x = 0; x < kBoardColumns; ++x) {
        for (int y = 0; y < kBoardRows; ++y) {
            const Cell cell{x, y};
            if (holdsWork(cell) && distance(from, cell) > 0 &&
                (best.x < 0 || distance(from, cell) < distance(from, best)))
                best = cell;
        }
    }
    return best;
}

// The first step onto a cell the walker wants, or else any step that stays on the board.
template <class Wanted> Qt::Key chooseArrow(Cell from, Wanted wanted) {
    Qt::Key fallback = Qt::Key_Left;
    for (const Arrow& arrow : kArrows) {
        const Cell next{from.x + arrow.dx, from.y + arrow.dy};
        if (!onBoard(next))
            continue;
        fallback = arrow.key;
        if (wanted(next))
            return arrow.key;
    }
    return fallback;
}

Qt::Key arrowToward(Cell from) {
    const Cell target = nearestWork(from);
    return chooseArrow(from, [&](Cell next) {
        return target.x >= 0 && distance(next, target) < distance(from, target);
    });
}

Qt::Key arrowAround(Cell from) {
    return chooseArrow(from, [](Cell next) { return !holdsWork(next); });
}

} // namespace

bool BoardGamePlayer::move() {
    if (!SharedForm<WorkGame>::IsLoaded())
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
    } else if (DiceStop < 0 &&
               window.Label3->text() == QStringLiteral("ダイスをとめてください。")) {
        if (DiceFace == wantedFace(window))
            QTest::keyClick(&window, Qt::Key_Space);
    } else if (DiceStop >= 0 && MoveDirection == -1) {
        walkOneStep(window);
    } else {
        return false;
    }
    return true;
}

// Watches the dice like a sharp-eyed player: six pips to clear, one pip to lose, and the phone
// mark whenever a friend worth calling is on offer.
QVN::Int16 BoardGamePlayer::wantedFace(const WorkGame& window) const {
    const bool playersDice = window.lblWho[0]->text() == QStringLiteral("---");
    if (playersDice && friendOnOffer())
        return 6;
    return m_goal == Goal::Clear ? 5 : 0;
}

bool BoardGamePlayer::friendOnOffer() const {
    for (const FriendCall& call : friendCalls)
        for (int slot = 1; slot <= 2; ++slot)
            if (FriendSlotUsed[slot] == 0 && CandidateHeroine[slot] == call.heroine)
                return true;
    return false;
}

void BoardGamePlayer::answerFriendPanel(WorkGame& window) {
    if (window.cmdWaza[0]->isVisible()) {
        for (const FriendCall& call : friendCalls) {
            if (call.heroine == FriendChoice) {
                movesChosen << static_cast<Int16>(FriendChoice * 10 + call.move + 1);
                QTest::mouseClick(window.cmdWaza[call.move], Qt::LeftButton);
                return;
            }
        }
        return;
    }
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

void BoardGamePlayer::walkOneStep(WorkGame& window) {
    const bool partner = window.lblWho[0]->text() == QStringLiteral("同僚");
    const Cell from = partner ? Cell{PartnerX, PartnerY} : Cell{PlayerX, PlayerY};
    QTest::keyClick(&window, m_goal == Goal::Clear ? arrowToward(from) : arrowAround(from));
}
