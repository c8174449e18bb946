/*
 * Base for a data-driven Qt test: each row holds the answers and an ending number, the single test
 * slot fetches them and plays the story through verifyNewGameReachesEnding, and cleanup unloads
 * the story windows after every row.
 */
#include "support/StoryEndingsSuite.h"

#include "support/StoryPlaythrough.h"
#include "ui/StoryWindows.h"

#include <QtTest>

void StoryEndingsSuite::addEndingColumns() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("ending");
}

void StoryEndingsSuite::addEnding(const char* name, const QStringList& answers, int ending) {
    QTest::newRow(name) << answers << ending;
}

void StoryEndingsSuite::cleanup() {
    ui::unloadStoryWindows();
}

void StoryEndingsSuite::newGamePlaysThroughToTheEnding() {
    QFETCH(QStringList, answers);
    QFETCH(int, ending);
    verifyNewGameReachesEnding(answers, ending);
}
