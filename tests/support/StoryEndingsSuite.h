#pragma once

#include <QObject>
#include <QStringList>

// A suite of new games played through to their endings. Each suite lists its rows in the slot
// newGamePlaysThroughToTheEnding_data(): addEndingColumns, then addEnding for each row; the
// playing and checking are shared.
class StoryEndingsSuite : public QObject {
    Q_OBJECT
protected:
    static void addEndingColumns();
    // The answers to every choice, by caption, and the heroine whose ending they lead to.
    static void addEnding(const char* name, const QStringList& answers, int ending);

private slots:
    void cleanup();
    void newGamePlaysThroughToTheEnding();
};
