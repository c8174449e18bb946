#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class FakeAudioEngine;
class ScriptedPlayer;
class YamateGame;

// The scripted player's moves in the word-chain window, played the way a person does: it turns
// the rules pages (a click on the first, a key on the second), remembers every word said in the
// current attempt, and presses a correct word not yet said, or nothing in the attempts it is
// told to throw away. It knows the themes from the game's own "YamateG.K".
//
//     ScriptedPlayer player;
//     WordChainMoves moves(player, &audio);
//     moves.giveUpInAttempt = 6;
//     QVN::PlayWordChainGame();
class WordChainMoves {
public:
    // With the fake audio engine the fanfare is ended as soon as it starts.
    WordChainMoves(ScriptedPlayer& player, FakeAudioEngine* audio = nullptr);

    int silentAttempts = 0;  // the first attempts in which it never answers
    int giveUpInAttempt = 0; // presses "GIVE UP!" when offered in this attempt; 0 never

    // What it has seen: attempts started, the first attempt that offered "GIVE UP!", every
    // verdict, and every word said or offered.
    int attempts = 0;
    int firstAttemptOfferingGiveUp = 0;
    QStringList verdicts;
    QStringList wordsShown;

private:
    bool act();
    void watch(const YamateGame& window);
    bool turnRulesPage(YamateGame& window);
    bool giveUp(YamateGame& window);
    bool answer(YamateGame& window);

    FakeAudioEngine* m_audio;
    QSet<QString> m_correct;
    QSet<QString> m_said;
    QString m_lastSaid;
    QString m_lastVerdict;
    QString m_rulesTurned;
    int m_pagesTurned = 0;
    bool m_answered = false;
};
