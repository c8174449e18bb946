#include "core/GameState.h"
#include "core/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/StoryPlaythrough.h"
#include "support/TestEnvironment.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QtTest>

// New games through the kitchenette and the karaoke night to the endings of that route.
class StoryEndingsKaraokeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SharedForm<MainMessage>::Unload();
        SharedForm<MainPicture>::Unload();
    }

    void newGamePlaysThroughToTheEnding_data();
    void newGamePlaysThroughToTheEnding();
};

void StoryEndingsKaraokeTest::newGamePlaysThroughToTheEnding_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("ending");
    QTest::newRow("personnel") << QStringList{"オーバーハンドで投げ返す", "給湯室",
                                              "ロックとか、歌謡曲だな。", "人事のシホリンだな。"}
                               << 1;
    QTest::newRow("accounting") << QStringList{"もって行く", "給湯室",
                                               "アニメとか、ゲーム音楽かな。",
                                               "経理の大河内さんだな。"}
                                << 3;
    QTest::newRow("reception") << QStringList{"アンダーハンドで投げ返す", "給湯室",
                                              "ロックとか、歌謡曲だな。",
                                              "受付のここなちゃんみたいな子が…"}
                               << 4;
    QTest::newRow("labour") << QStringList{"オーバーハンドで投げ返す", "給湯室",
                                           "アニメとか、ゲーム音楽かな。",
                                           "勤労課の東雲さんみたいな子が…"}
                            << 5;
}

void StoryEndingsKaraokeTest::newGamePlaysThroughToTheEnding() {
    QFETCH(QStringList, answers);
    QFETCH(int, ending);
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    StoryPlaythrough game(audio, answers, false);

    QVERIFY(game.play());

    QCOMPARE(game.player().choicesMade, answers);
    QCOMPARE(QVN::EndingHeroine, static_cast<QVN::Int16>(ending));
    QVERIFY(!game.player().lines.filter(QStringLiteral("カラオケの前に")).isEmpty());
    QCOMPARE(game.player().saveAnswers.size(), 6);
    QCOMPARE(QVN::ReadKey(QVN::Key::FormColor), QStringLiteral("105"));
    QCOMPARE(QVN::ReadKey(QVN::Key::FormSize), QString::number(624 + (1 << (ending - 1))));
}

QTEST_MAIN(StoryEndingsKaraokeTest)
#include "tst_story_endings_karaoke.moc"
