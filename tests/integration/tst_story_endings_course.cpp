#include "support/StoryEndingsSuite.h"

#include <QtTest>

// New games through the PC course to the endings of the two heroines met there.
class StoryEndingsCourseTest : public StoryEndingsSuite {
    Q_OBJECT
private slots:
    void newGamePlaysThroughToTheEnding_data() {
        addEndingColumns();
        addEnding("education",
                  QStringList{"もって行く", "自動販売機", "表計算のほうが苦手だな。",
                              "教育課のシオちゃんみたいな子が…"},
                  6);
        addEnding("secretary",
                  QStringList{"オーバーハンドで投げ返す", "自動販売機",
                              "ワープロのほうが苦手だな。", "秘書の北条さんみたいな子が…"},
                  7);
    }
};

QTEST_MAIN(StoryEndingsCourseTest)
#include "tst_story_endings_course.moc"
