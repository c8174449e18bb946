#include "support/StoryEndingsSuite.h"

#include <QtTest>

// New games through the karaoke night to the endings of the two heroines met there.
class StoryEndingsKaraokeTest : public StoryEndingsSuite {
    Q_OBJECT
private slots:
    void newGamePlaysThroughToTheEnding_data() {
        addEndingColumns();
        addEnding("reception",
                  QStringList{"アンダーハンドで投げ返す", "給湯室", "ロックとか、歌謡曲だな。",
                              "受付のここなちゃんみたいな子が…"},
                  4);
        addEnding("labour",
                  QStringList{"オーバーハンドで投げ返す", "給湯室", "アニメとか、ゲーム音楽かな。",
                              "勤労課の東雲さんみたいな子が…"},
                  5);
    }
};

QTEST_MAIN(StoryEndingsKaraokeTest)
#include "tst_story_endings_karaoke.moc"
