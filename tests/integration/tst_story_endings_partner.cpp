#include "support/StoryPlaythrough.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QtTest>

// A new game to the partner's own ending.
class StoryEndingsPartnerTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SharedForm<MainMessage>::Unload();
        SharedForm<MainPicture>::Unload();
    }

    void newGamePlaysThroughToTheEnding_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("ending");
        QTest::newRow("partner") << QStringList{"もって行く", "給湯室", "ロックとか、歌謡曲だな。",
                                                "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"}
                                 << 8;
    }

    void newGamePlaysThroughToTheEnding() {
        QFETCH(QStringList, answers);
        QFETCH(int, ending);
        VerifyNewGameReachesEnding(answers, ending);
    }
};

QTEST_MAIN(StoryEndingsPartnerTest)
#include "tst_story_endings_partner.moc"
