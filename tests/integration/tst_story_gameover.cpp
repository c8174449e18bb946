/*
 * Runs a new game in which a board-game job is lost and the game-over prompt is answered with
 * Undo, then checks the state left behind and continues from it. The first run must end by
 * throwing ProgramEnded, with the main executable as the only process started and the launch token
 * and save code stored. After restartProgram, a second playthrough given the remaining answers
 * must start at the lost job and reach its ending.
 */
#include "platform/Processes.h"
#include "platform/ProgramEnd.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ProcessStarts.h"
#include "support/ScriptedPlayer.h"
#include "support/StoryPlaythrough.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <memory>

class StoryGameOverTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_starts = std::make_unique<ProcessStarts>(); }
    void cleanup() {
        restartProgram();
        m_starts.reset();
    }

    void lostJobIsUndoneAndTheStoryGoesOnFromTheLastSave();

private:
    std::unique_ptr<ProcessStarts> m_starts;
};

void StoryGameOverTest::lostJobIsUndoneAndTheStoryGoesOnFromTheLastSave() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    {
        StoryPlaythrough game(audio, {"アンダーハンドで投げ返す"}, false);
        ScriptedPlayer& player = game.player();
        player.setGameOverAnswer(ScriptedPlayer::GameOverAnswer::Undo);
        // The first job is cleared; the section chief's job, after the rooftop's save, is lost.
        player.addHandler([&player] {
            // The handler reads the key on every call, so the goal follows the scene: Lose while
            // SceneID reads "1", Clear otherwise.
            const bool sectionChiefsJob = QVN::readKey(QVN::Key::SceneID) == QStringLiteral("1");
            player.boardGame().setGoal(sectionChiefsJob ? BoardGamePlayer::Goal::Lose
                                                        : BoardGamePlayer::Goal::Clear);
            return false;
        });

        QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, game.play());

        QCOMPARE(player.saveAnswers.size(), 2);
        QVERIFY(!player.lines.filter(QStringLiteral("すみれちゃんと？")).isEmpty());
    }
    QCOMPARE(m_starts->programs,
             QStringList{platform::executablePath(platform::kMainExecutableName)});
    QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QVN::LaunchToken);
    QCOMPARE(QVN::readKey(QVN::Key::FormColor), QStringLiteral("101"));
    restartProgram();

    const QStringList rest{"自動販売機", "ワープロのほうが苦手だな。",
                           "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"};
    StoryPlaythrough continued(audio, rest, true);

    QVERIFY(continued.play());

    QCOMPARE(continued.player().choicesMade, rest);
    // The continued game starts at the lost job, with the rooftop's pick restored.
    QVERIFY(continued.player().lines.first().contains(QStringLiteral("その日の午後")));
    // The partner answer at the end leads to ending heroine 8.
    QCOMPARE(QVN::CandidateHeroine[1], QVN::Int16{2});
    QCOMPARE(QVN::EndingHeroine, QVN::Int16{8});
}

QTEST_MAIN(StoryGameOverTest)
#include "tst_story_gameover.moc"
