#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <deque>
#include <functional>
#include <vector>

// A player made of a timer: while a game procedure waits, it clicks the message window's text
// whenever a line waits and presses answer buttons, with real mouse events on the real widgets.
// Start the game procedure after creating it; it acts from inside the procedure's waits.
//
//     ScriptedPlayer player;
//     player.queueChoice("自動販売機");   // or player.queueChoice(2)
//     QVN::PlayChapterTeaBreak();
//     QVERIFY(player.lines.contains(...));
//
// Other windows plug in their own moves with addHandler.
class ScriptedPlayer : public QObject {
    Q_OBJECT
public:
    explicit ScriptedPlayer(int tickMs = 1);

    // Answers for the coming choices, in order: a caption (exact text of a button) or a button
    // number 1 to 3. With nothing queued the first button is pressed.
    void queueChoice(const QString& caption);
    void queueChoice(int number);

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

private:
    void tick();
    bool advanceLine();
    bool answerChoice();

    QTimer m_timer;
    std::deque<QVariant> m_choices;
    std::vector<std::function<bool()>> m_handlers;
    bool m_paused = false;
};
