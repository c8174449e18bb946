#include "support/StoryPlaythrough.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QtTest>

// New games through the PC course to the endings of the two heroines met there.
class StoryEndingsCourseTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SharedForm<MainMessage>::Unload();
        SharedForm<MainPicture>::Unload();
    }

    void newGamePlaysThroughToTheEnding_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("ending");
        QTest::newRow("education")
            << QStringList{"もって行く", "自動販売機", "表計算のほうが苦手だな。",
                           "教育課のシオちゃんみたいな子が…"}
            << 6;
        QTest::newRow("secretary")
            << QStringList{"オーバーハンドで投げ返す", "自動販売機", "ワープロのほうが苦手だな。",
                           "秘書の北条さんみたいな子が…"}
            << 7;
    }

    void newGamePlaysThroughToTheEnding() {
        QFETCH(QStringList, answers);
        QFETCH(int, ending);
        VerifyNewGameReachesEnding(answers, ending);
    }
};

QTEST_MAIN(StoryEndingsCourseTest)
#include "tst_story_endings_course.moc"
