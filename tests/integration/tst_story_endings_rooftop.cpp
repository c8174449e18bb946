#include "support/StoryPlaythrough.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QtTest>

// New games to the endings of the heroines met on the rooftop, by both routes.
class StoryEndingsRooftopTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SharedForm<MainMessage>::Unload();
        SharedForm<MainPicture>::Unload();
    }

    void newGamePlaysThroughToTheEnding_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("ending");
        QTest::newRow("personnel")
            << QStringList{"オーバーハンドで投げ返す", "給湯室", "ロックとか、歌謡曲だな。",
                           "人事のシホリンだな。"}
            << 1;
        QTest::newRow("property") << QStringList{"アンダーハンドで投げ返す", "自動販売機",
                                                 "ワープロのほうが苦手だな。",
                                                 "管財課のすみれちゃんだな。"}
                                  << 2;
        QTest::newRow("accounting")
            << QStringList{"もって行く", "給湯室", "アニメとか、ゲーム音楽かな。",
                           "経理の大河内さんだな。"}
            << 3;
    }

    void newGamePlaysThroughToTheEnding() {
        QFETCH(QStringList, answers);
        QFETCH(int, ending);
        VerifyNewGameReachesEnding(answers, ending);
    }
};

QTEST_MAIN(StoryEndingsRooftopTest)
#include "tst_story_endings_rooftop.moc"
