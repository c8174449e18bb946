/*
 * Plays a whole story with scripted players and checks its ending. verifyNewGameReachesEnding runs
 * up to kMostRuns StoryPlaythrough objects in turn, each with its own DataDirectory and the
 * answers still due; when a lost board game ends the program, restartProgram clears the state and
 * the next run continues from the last save.
 */
#include "support/StoryPlaythrough.h"

#include "boardgame/BoardGame.h"
#include "core/GOverform.h"
#include "core/Main.h"
#include "platform/ProgramEnd.h"
#include "settings/SaveForm.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/DataDirectory.h"
#include "support/EndingMoves.h"
#include "support/FakeAudioEngine.h"
#include "support/KaraokePlayer.h"
#include "support/ProcessStarts.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "support/VolleyballPlayer.h"
#include "support/WordChainMoves.h"
#include "ui/StoryWindows.h"

#include <QFile>
#include <QtTest>

namespace {

void copyShippedData(const DataDirectory& data) {
    for (const char* name : {"YamateG.K", "ROLL.p42"}) {
        // A file that cannot be found or opened is skipped.
        QFile shipped(QFINDTESTDATA(QStringLiteral("../assets/data/") + name));
        if (shipped.open(QIODevice::ReadOnly))
            data.write(QString::fromLatin1(name), shipped.readAll());
    }
}

// More lost board games than this in one story means the assist does not help.
constexpr int kMostRuns = 8;

} // namespace

// m_wordChain is built from *m_player, which works because m_player is declared, and so
// initialised, before it.
StoryPlaythrough::StoryPlaythrough(FakeAudioEngine& audio, const QStringList& answers,
                                   bool continueGame)
    : m_data(std::make_unique<DataDirectory>()), m_player(std::make_unique<ScriptedPlayer>()),
      m_volleyball(std::make_unique<VolleyballPlayer>(audio, VolleyballPlayer::Aim::GoodTosses)),
      m_karaoke(std::make_unique<KaraokePlayer>(audio, KaraokePlayer::Style::FollowsHints)),
      m_wordChain(std::make_unique<WordChainMoves>(*m_player, &audio)) {
    copyShippedData(*m_data);
    m_player->fillSettings({"山田", "太郎", "旧商事", "新興産業", continueGame});
    for (const QString& answer : answers)
        m_player->queueChoice(answer);
    addEndingMoves(*m_player);
    m_player->boardGame().setGoal(BoardGamePlayer::Goal::Person);
    m_player->setGameOverAnswer(ScriptedPlayer::GameOverAnswer::Undo);
    // Runs before the built-in moves on each tick, so while a save prompt shows it records the
    // choices made so far, before the prompt is answered; returning false lets the tick go on to
    // answer it.
    m_player->addHandler([this] {
        if (SharedForm<SaveForm>::isLoaded() && SharedForm<SaveForm>::get().isVisible())
            m_choicesBeforeLastSave = int(m_player->choicesMade.size());
        return false;
    });
}

StoryPlaythrough::~StoryPlaythrough() = default;

bool StoryPlaythrough::play() {
    // The launch token is written first so that the handshake finds it.
    QVN::writeKey(QVN::Key::NXTCHK, QVN::LaunchToken);
    if (!QVN::acceptLaunchHandshake())
        return false;
    QVN::playStory(QVN::gameStory());
    return true;
}

void verifyNewGameReachesEnding(const QStringList& answers, int ending) {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    // Undo on the game-over window starts the main executable again; here nothing is started.
    ProcessStarts starts;
    QStringList choicesMade;
    qsizetype saves = 0;
    bool finished = false;
    for (int run = 0; run < kMostRuns && !finished; ++run) {
        // Each run is given only the choices not yet made; every run after the first continues a
        // saved game.
        StoryPlaythrough game(audio, answers.mid(choicesMade.size()), run > 0);
        try {
            QVERIFY(game.play());
            finished = true;
        } catch (const platform::ProgramEnded&) {
            qInfo("board game of stage %s lost; continued from the last save",
                  qPrintable(QVN::readKey(QVN::Key::SceneID)));
            restartProgram();
        }
        const ScriptedPlayer& player = game.player();
        // A lost run keeps only the choices made before its last save, since the continued game
        // asks the later ones again.
        choicesMade += player.choicesMade.mid(0, finished ? player.choicesMade.size()
                                                          : game.choicesBeforeLastSave());
        saves += player.saveAnswers.size();
    }

    QVERIFY(finished);
    QCOMPARE(choicesMade, answers);
    QCOMPARE(QVN::EndingHeroine, static_cast<QVN::Int16>(ending));
    QCOMPARE(saves, 6);
    QCOMPARE(QVN::readKey(QVN::Key::FormColor), QStringLiteral("105"));
    // Each ending adds its own bit to 624: ending 3 gives 624 + 4 = 628.
    QCOMPARE(QVN::readKey(QVN::Key::FormSize), QString::number(624 + (1 << (ending - 1))));
}

// What a process restart leaves behind: no window, a fresh module state.
void restartProgram() {
    SharedForm<GOverform>::Unload();
    QVN::unloadWorkGame();
    ui::unloadStoryWindows();
    QVN::resetGameState();
}
