#include "support/StoryPlaythrough.h"

#include "core/Main.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/DataDirectory.h"
#include "support/EndingMoves.h"
#include "support/FakeAudioEngine.h"
#include "support/KaraokePlayer.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "support/VolleyballPlayer.h"
#include "support/WordChainMoves.h"

#include <QFile>
#include <QtTest>

namespace {

// A whole story at a three-hundredth of real time: every pause and window timer keeps its
// order, and window timers never fire more often than once a millisecond.
constexpr double StoryPaceScale = 0.003;

void copyShippedData(const DataDirectory& data) {
    for (const char* name : {"YamateG.K", "ROLL.p42"}) {
        QFile shipped(QFINDTESTDATA(QStringLiteral("../assets/data/") + name));
        if (shipped.open(QIODevice::ReadOnly))
            data.write(QString::fromLatin1(name), shipped.readAll());
    }
}

} // namespace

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
    AddEndingMoves(*m_player);
}

StoryPlaythrough::~StoryPlaythrough() = default;

bool StoryPlaythrough::play() {
    QVN::WriteKey(QVN::Key::NXTCHK, QVN::LaunchToken);
    if (!QVN::AcceptLaunchHandshake())
        return false;
    QVN::PlayStory(QVN::GameStory());
    return true;
}

void VerifyNewGameReachesEnding(const QStringList& answers, int ending) {
    TestEnvironment environment(StoryPaceScale);
    FakeAudioEngine& audio = FakeAudioEngine::install();
    StoryPlaythrough game(audio, answers, false);

    QVERIFY(game.play());

    QCOMPARE(game.player().choicesMade, answers);
    QCOMPARE(QVN::EndingHeroine, static_cast<QVN::Int16>(ending));
    QCOMPARE(game.player().saveAnswers.size(), 6);
    QCOMPARE(QVN::ReadKey(QVN::Key::FormColor), QStringLiteral("105"));
    QCOMPARE(QVN::ReadKey(QVN::Key::FormSize), QString::number(624 + (1 << (ending - 1))));
}
