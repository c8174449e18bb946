#include "support/StoryPlaythrough.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QtTest>

// New games through the karaoke night to the endings of the two heroines met there.
class StoryEndingsKaraokeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SharedForm<MainMessage>::Unload();
        SharedForm<MainPicture>::Unload();
    }

    void newGamePlaysThroughToTheEnding_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("ending");
        QTest::newRow("reception")
            << QStringList{"アンダーハンドで投げ返す", "給湯室", "ロックとか、歌謡曲だな。",
                           "受付のここなちゃんみたいな子が…"}
            << 4;
        QTest::newRow("labour") << QStringList{"オーバーハンドで投げ返す", "給湯室",
                                               "アニメとか、ゲーム音楽かな。",
                                               "勤労課の東雲さんみたいな子が…"}
                                << 5;
    }

    void newGamePlaysThroughToTheEnding() {
        QFETCH(QStringList, answers);
        QFETCH(int, ending);
        VerifyNewGameReachesEnding(answers, ending);
    }
};

QTEST_MAIN(StoryEndingsKaraokeTest)
#include "tst_story_endings_karaoke.moc"
