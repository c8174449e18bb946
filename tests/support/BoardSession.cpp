/*
 * Sets up and tears down board-game test sessions and gives helpers that read or change the
 * board's global state directly. The constructor installs the fake sound engine and writes the
 * stage, and the tester's switch when given, into the store. The destructor unloads the windows.
 * The board helpers change WorkField and then redraw it.
 */
#include "support/BoardSession.h"

#include "boardgame/BoardGame.h"
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/WorkGame.h"
#include "core/GOverform.h"
#include "platform/Pacing.h"
#include "state/SettingsKeys.h"
#include "ui/ClickableLabel.h"
#include "ui/MainMessage.h"

using namespace QVN;

BoardSession::BoardSession(const QString& sceneId, const QString& pibbsMode)
    : audio(FakeAudioEngine::install()) {
    writeKey(Key::SceneID, sceneId);
    // Only a null QString skips the switch; an empty but non-null string is still written.
    if (!pibbsMode.isNull())
        writeKey(Key::PibbsMode, pibbsMode);
}

BoardSession::~BoardSession() {
    closeWindows();
}

WorkGame& BoardSession::window() {
    return workGameWindow();
}

void BoardSession::closeWindows() {
    unloadWorkGame();
    SharedForm<GOverform>::Unload();
    SharedForm<MainMessage>::Unload();
    // Processes pending events so the unloads take effect before the next game starts.
    platform::doEvents();
}

void emptyBoard() {
    // WorkLeft is reset with the field so the counter agrees with an empty board.
    WorkField = {};
    WorkLeft = 0;
    DrawWorkField();
}

void layWorkOn(const QList<QPoint>& cells) {
    for (const QPoint& cell : cells)
        layWork(cell.x(), cell.y());
    DrawWorkField();
}

int workOnBoard() {
    int count = 0;
    for (int x = 0; x < kBoardColumns; ++x)
        for (int y = 0; y < kBoardRows; ++y)
            count += WorkField[x][y];
    return count;
}

QPoint cellPosition(int x, int y) {
    return workGameWindow().GField[FieldCellIndex(Int16(x), Int16(y))]->pos();
}

qint64 pictureKey(const QLabel* image) {
    // A label with no picture gives 0, so two empty labels compare equal.
    return image->pixmap().isNull() ? 0 : image->pixmap().cacheKey();
}

QString speech(const QString& speaker, const QString& text) {
    return QStringLiteral("【") + speaker + QStringLiteral("】\r\n「") + text +
           QStringLiteral("」");
}

bool rolling(const WorkGame& window) {
    // Needs both the dice not yet stopped and the dice prompt shown.
    return DiceStop < 0 && window.Label3->text() == kDicePrompt;
}

bool walking() {
    return DiceStop >= 0 && MoveDirection == -1;
}
