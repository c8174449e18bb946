/*
 * Gives the shared ending suite one new-game row: four scripted answers, ending with the partner's
 * caption at the final choice, expected to reach ending heroine 8.
 */
#include "support/StoryEndingsSuite.h"

#include <QtTest>

// A new game to the partner's own ending.
class StoryEndingsPartnerTest : public StoryEndingsSuite {
    Q_OBJECT
private slots:
    void newGamePlaysThroughToTheEnding_data() {
        addEndingColumns();
        addEnding("partner",
                  QStringList{"もって行く", "給湯室", "ロックとか、歌謡曲だな。",
                              "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"},
                  8);
    }
};

QTEST_MAIN(StoryEndingsPartnerTest)
#include "tst_story_endings_partner.moc"
