/*
 * Plays new games through to three rooftop endings, one data row each, on the test and columns the
 * shared suite supplies. Each row gives the ending's name, the answers picked in order, and a
 * number handed to addEnding with them.
 */
#include "support/StoryEndingsSuite.h"

#include <QtTest>

// New games to the endings of the heroines met on the rooftop, by both routes.
class StoryEndingsRooftopTest : public StoryEndingsSuite {
    Q_OBJECT
private slots:
    void newGamePlaysThroughToTheEnding_data() {
        addEndingColumns();
        addEnding("personnel",
                  QStringList{"オーバーハンドで投げ返す", "給湯室", "ロックとか、歌謡曲だな。",
                              "人事のシホリンだな。"},
                  1);
        addEnding("property",
                  QStringList{"アンダーハンドで投げ返す", "自動販売機",
                              "ワープロのほうが苦手だな。", "管財課のすみれちゃんだな。"},
                  2);
        addEnding("accounting",
                  QStringList{"もって行く", "給湯室", "アニメとか、ゲーム音楽かな。",
                              "経理の大河内さんだな。"},
                  3);
    }
};

QTEST_MAIN(StoryEndingsRooftopTest)
#include "tst_story_endings_rooftop.moc"
