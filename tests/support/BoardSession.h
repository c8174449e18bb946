#pragma once

#include "support/FakeAudioEngine.h"
#include "support/TestEnvironment.h"

#include <QList>
#include <QPoint>
#include <QString>

class QLabel;
class WorkGame;

// What a board game test runs in: a TestEnvironment (isolated store, fast pacing, seeded random
// source), the fake sound engine, and the stage in the store (with the tester's switch when one
// is given). The test sets the board up itself, by SetUpWorkGame or a whole PlayWorkGame. The
// board window and the windows a lost game opens are unloaded at the end.
class BoardSession {
public:
    explicit BoardSession(const QString& sceneId = QStringLiteral("0"),
                          const QString& pibbsMode = QString());
    ~BoardSession();
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;

    WorkGame& window();
    // Unloads the board, the game-over window and the message window, as between two games.
    static void closeWindows();

    TestEnvironment environment;
    FakeAudioEngine& audio;
};

// The board's contents, drawn at once: no work at all, or work added on the given cells.
void emptyBoard();
void layWorkOn(const QList<QPoint>& cells);
// The pieces of work lying on the board, counted cell by cell.
int workOnBoard();
// Where the window draws a board cell.
QPoint cellPosition(int x, int y);

// The picture a label shows, 0 for none: labels showing the same picture have the same key.
qint64 pictureKey(const QLabel* image);
// A line of the message area: 【speaker】 over the text in 「」.
QString speech(const QString& speaker, const QString& text);

inline const QString kDicePrompt = QStringLiteral("ダイスをとめてください。");
// The dice rolls, waiting for the space bar.
bool rolling(const WorkGame& window);
// A walk waits for its next arrow.
bool walking();
