#pragma once

#include "state/GameState.h"

#include <QList>
#include <QStringList>
#include <functional>

class WorkGame;

// Plays the office board game window the way a person does, with keys and clicks while the game
// waits (ScriptedPlayer calls it from its timer): answers every board message with a key, stops the
// dice with the space bar on the face it wants, walks each piece one arrow at a time, and calls
// friends by their faces and buttons.
class BoardGamePlayer {
public:
    // Clear walks toward the nearest work with sharp eyes: six pips, or the phone mark while a
    // friend of friendCalls is on offer. Lose walks around the work on one pip. Person plays as
    // people do: stops the dice at whatever face shows, walks toward the nearest work, calls the
    // first friend on offer at every phone mark and picks the move that plainly helps.
    enum class Goal { Clear, Lose, Person };

    // A friend to call at the phone mark and her move (0 first button, 1 second).
    struct FriendCall {
        QVN::Int16 heroine;
        int move;
    };

    void setGoal(Goal goal) { m_goal = goal; }

    // One move while the board window is up; false when it had nothing to do.
    bool move();

    // Friends in order of preference (Clear and Lose); a phone mark with none of them on offer is
    // declined.
    QList<FriendCall> friendCalls;
    // Every board message answered, in order.
    QStringList messages;
    // Every friend move carried out (its code).
    QList<QVN::Int16> movesChosen;
    // A test's own step, tried first at every tick; returning true means it acted instead.
    std::function<bool(WorkGame&)> before;

private:
    void answerFriendPanel(WorkGame& window);
    void answerLikeAPerson(WorkGame& window);
    void walkOneStep(WorkGame& window);
    QVN::Int16 wantedFace(const WorkGame& window) const;
    bool friendOnOffer() const;

    Goal m_goal = Goal::Clear;
};
