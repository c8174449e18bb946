/*
 * Runs the game-over screen with a ScriptedPlayer giving the answer, and checks what each answer
 * writes and starts. Every test expects GameOver to end by throwing ProgramEnded. ProcessStarts
 * records each program start and the token seen at that moment, and can be told to report failure.
 * init builds a fresh environment, fake audio and ProcessStarts for each test, and cleanup drops
 * them again after unloading both windows.
 */
#include "core/GOverform.h"
#include "core/GameOver.h"
#include "platform/Processes.h"
#include "platform/ProgramEnd.h"
#include "platform/SettingsStore.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ProcessStarts.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "ui/ClickableLabel.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace {

// Checks isLoaded first, so a poll before the message window exists answers false instead of
// reaching for that window.
bool showsSpell() {
    return SharedForm<MainMessage>::isLoaded() &&
           SharedForm<MainMessage>::get().Label1->text().contains(QStringLiteral("ちちんぷいぷい"));
}

} // namespace

class GameOverTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void undoWritesTheHandshakeAndStartsTheMainExecutable();
    void quitWritesNothing();
    void closingTheWindowCountsAsQuit();
    void closingDuringTheSpellLeavesNoHandshake();
    void aFailedRestartTakesTheHandshakeBack();

private:
    std::unique_ptr<TestEnvironment> m_environment;
    FakeAudioEngine* m_audio = nullptr;
    std::unique_ptr<ProcessStarts> m_starts;
};

void GameOverTest::init() {
    m_environment = std::make_unique<TestEnvironment>();
    m_audio = &FakeAudioEngine::install();
    m_starts = std::make_unique<ProcessStarts>();
}

void GameOverTest::cleanup() {
    // The process recorder goes first and the environment goes last, after the windows used under
    // it have been unloaded.
    m_starts.reset();
    SharedForm<GOverform>::Unload();
    SharedForm<MainMessage>::Unload();
    m_environment.reset();
}

void GameOverTest::undoWritesTheHandshakeAndStartsTheMainExecutable() {
    QVN::CurrentMidi = QStringLiteral("LLWork2.mid");
    ScriptedPlayer player;
    player.setGameOverAnswer(ScriptedPlayer::GameOverAnswer::Undo);
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, QVN::GameOver());

    // The handshake token was already stored when the main executable started, and it stays stored
    // afterwards.
    QCOMPARE(m_starts->tokenAtStart, QVN::LaunchToken);
    QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QVN::LaunchToken);
    QCOMPARE(m_starts->programs.size(), 1);
    QCOMPARE(m_starts->programs[0], platform::executablePath(platform::kMainExecutableName));
    // Only yuutu.mid plays, and the tune that was current beforehand is cleared rather than left
    // open.
    QCOMPARE(m_audio->midiPlayed, QStringList{"yuutu.mid"});
    QCOMPARE(QVN::CurrentMidi, QString());
    QCOMPARE(m_audio->openMidi, QString());
    // The witch's offer, then her spell.
    QCOMPARE(player.lines.size(), 2);
    QVERIFY(player.lines[0].startsWith(QStringLiteral("【小夏】\r\n「")));

    GOverform& window = SharedForm<GOverform>::get();
    // Picture1 sits 9 pixels down: 9 × 15 = 135 twips.
    QCOMPARE(window.Picture1->y() * 15, 135);
    QVERIFY(window.Image1->isVisible());
}

void GameOverTest::quitWritesNothing() {
    ScriptedPlayer player;
    bool markerWithButtons = false;
    // Sets the flag if the message window's Label2 is ever visible while the first Command1 button
    // is; that must never happen.
    player.addHandler([&markerWithButtons] {
        if (SharedForm<GOverform>::isLoaded() &&
            SharedForm<GOverform>::get().Command1[0]->isVisible())
            markerWithButtons |= SharedForm<MainMessage>::get().Label2->isVisible();
        return false;
    });
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, QVN::GameOver());
    QVERIFY(!markerWithButtons);
    QCOMPARE(player.lines.size(), 2);
    QVERIFY(m_starts->programs.isEmpty());
    platform::flushSettings();
    // With no handshake written, flushing leaves no settings file at all.
    QVERIFY(!QFile::exists(platform::settingsFilePath(QVN::kSettingsApp)));
}

void GameOverTest::closingTheWindowCountsAsQuit() {
    ScriptedPlayer player;
    // Closes the game-over window as soon as it is shown, in place of choosing an answer.
    player.addHandler([] {
        if (!SharedForm<GOverform>::isLoaded() || !SharedForm<GOverform>::get().isVisible())
            return false;
        SharedForm<GOverform>::get().close();
        return true;
    });
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, QVN::GameOver());
    QVERIFY(m_starts->programs.isEmpty());
    QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QString());
    QCOMPARE(m_audio->openMidi, QString());
}

void GameOverTest::closingDuringTheSpellLeavesNoHandshake() {
    ScriptedPlayer player;
    player.setGameOverAnswer(ScriptedPlayer::GameOverAnswer::Undo);
    // Undo is chosen, but the message window is closed while the spell is showing, so no restart
    // follows.
    player.addHandler([] {
        if (!showsSpell())
            return false;
        SharedForm<MainMessage>::get().close();
        return true;
    });
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, QVN::GameOver());
    QVERIFY(m_starts->programs.isEmpty());
    QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QString());
    platform::flushSettings();
    QVERIFY(!QFile::exists(platform::settingsFilePath(QVN::kSettingsApp)));
}

void GameOverTest::aFailedRestartTakesTheHandshakeBack() {
    // The start is recorded but reported as failed, so the token written for it must be removed
    // again.
    m_starts->succeeds = false;
    ScriptedPlayer player;
    player.setGameOverAnswer(ScriptedPlayer::GameOverAnswer::Undo);
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, QVN::GameOver());
    QCOMPARE(m_starts->programs.size(), 1);
    QCOMPARE(m_starts->tokenAtStart, QVN::LaunchToken);
    QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QString());
}

QTEST_MAIN(GameOverTest)
#include "tst_gameover.moc"
