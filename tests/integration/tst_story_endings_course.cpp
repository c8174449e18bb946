#include "core/GameState.h"
#include "core/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/StoryPlaythrough.h"
#include "support/TestEnvironment.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QtTest>

// New games through the vending machine and the PC course to the endings of that route.
class StoryEndingsCourseTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SharedForm<MainMessage>::Unload();
        SharedForm<MainPicture>::Unload();
    }

    void newGamePlaysThroughToTheEnding_data();
    void newGamePlaysThroughToTheEnding();
};

void StoryEndingsCourseTest::newGamePlaysThroughToTheEnding_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("ending");
    QTest::newRow("property") << QStringList{"アンダーハンドで投げ返す", "自動販売機",
                                             "ワープロのほうが苦手だな。",
                                             "管財課のすみれちゃんだな。"}
                              << 2;
    QTest::newRow("education") << QStringList{"もって行く", "自動販売機",
                                              "表計算のほうが苦手だな。",
                                              "教育課のシオちゃんみたいな子が…"}
                               << 6;
    QTest::newRow("secretary") << QStringList{"オーバーハンドで投げ返す", "自動販売機",
                                              "ワープロのほうが苦手だな。",
                                              "秘書の北条さんみたいな子が…"}
                               << 7;
    QTest::newRow("partner") << QStringList{"もって行く", "自動販売機", "表計算のほうが苦手だな。",
                                            "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"}
                             << 8;
}

void StoryEndingsCourseTest::newGamePlaysThroughToTheEnding() {
    QFETCH(QStringList, answers);
    QFETCH(int, ending);
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    StoryPlaythrough game(audio, answers, false);

    QVERIFY(game.play());

    QCOMPARE(game.player().choicesMade, answers);
    QCOMPARE(QVN::EndingHeroine, static_cast<QVN::Int16>(ending));
    QVERIFY(!game.player().lines.filter(QStringLiteral("パソコン講習会へようこそ")).isEmpty());
    QCOMPARE(game.player().saveAnswers.size(), 6);
    QCOMPARE(QVN::ReadKey(QVN::Key::FormColor), QStringLiteral("105"));
    QCOMPARE(QVN::ReadKey(QVN::Key::FormSize), QString::number(624 + (1 << (ending - 1))));
}

QTEST_MAIN(StoryEndingsCourseTest)
#include "tst_story_endings_course.moc"
