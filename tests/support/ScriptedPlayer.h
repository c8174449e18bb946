#pragma once

#include "support/BoardGamePlayer.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <deque>
#include <functional>
#include <vector>

class QLineEdit;

// Types text into a box the way a player does: Japanese text arrives as the input method's
// committed string, not as key presses. Replaces what the box held.
void typeText(QLineEdit* box, const QString& text);

// A player made of a timer: while a game procedure waits, it clicks the message window's text
// whenever a line waits and presses answer buttons, with real mouse events on the real widgets.
// Start the game procedure after creating it; it acts from inside the procedure's waits.
//
//     ScriptedPlayer player;
//     player.queueChoice("自動販売機");   // or player.queueChoice(2)
//     QVN::PlayChapterTeaBreak();
//     QVERIFY(player.lines.contains(...));
//
// It also fills the settings window, answers the save prompt and the game-over window, and plays
// the office board game.
// Other windows plug in their own moves with addHandler.
class ScriptedPlayer : public QObject {
    Q_OBJECT
public:
    explicit ScriptedPlayer(int tickMs = 1);

    // Answers for the coming choices, in order: a caption (exact text of a button) or a button
    // number 1 to 3. With nothing queued the first button is pressed.
    void queueChoice(const QString& caption);
    void queueChoice(int number);

    // What to type into the settings window; a null text leaves the box as the window filled
    // it. The player presses continue when asked to and the button is there, else start.
    struct Settings {
        QString familyName;
        QString givenName;
        QString oldCompany = QStringLiteral("旧商事");
        QString newCompany = QStringLiteral("新興産業");
        bool continueGame = false;
    };
    void fillSettings(const Settings& settings) { m_settings = settings; }

    // Answers for the coming save prompts, in order: true accepts, false declines. With
    // nothing queued the player accepts.
    void queueSaveAnswer(bool accept) { m_saveAnswers.push_back(accept); }

    // The game-over window's answer: undo (restart at the last save) or quit.
    enum class GameOverAnswer { Undo, Quit };
    void setGameOverAnswer(GameOverAnswer answer) { m_gameOverAnswer = answer; }

    // How it plays the office board game (goal, friends to call, what it saw).
    BoardGamePlayer& boardGame() { return m_boardGame; }

    // A move for another window: called on every tick, before the built-in moves; it returns
    // true when it acted (the tick then does nothing else).
    void addHandler(std::function<bool()> handler);

    // Stops and resumes acting (a test that presses keys itself pauses the player).
    void setPaused(bool paused) { m_paused = paused; }

    // What the player has seen: the text of every line it advanced, the captions offered at
    // every choice (joined with " / ") and the captions it pressed.
    QStringList lines;
    QStringList choicesOffered;
    QStringList choicesMade;
    int settingsFilled = 0;
    QList<bool> saveAnswers;

private:
    void tick();
    bool advanceLine();
    bool answerChoice();
    bool fillSettingsWindow();
    bool answerSavePrompt();
    bool answerGameOver();
    bool playBoardGame() { return m_boardGame.move(); }

    QTimer m_timer;
    std::deque<QVariant> m_choices;
    std::vector<std::function<bool()>> m_handlers;
    bool m_paused = false;
    Settings m_settings;
    std::deque<bool> m_saveAnswers;
    GameOverAnswer m_gameOverAnswer = GameOverAnswer::Quit;
    BoardGamePlayer m_boardGame;
};
