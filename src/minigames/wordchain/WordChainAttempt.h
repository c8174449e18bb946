#pragma once

#include "minigames/wordchain/WordChainThemes.h"

#include <array>
#include <vector>

// One attempt of the word-chain game at one theme: which words are still free, the colleagues'
// answers, the three candidate words offered to the player and the judgement of his answer.
namespace QVN {

enum class WordKind { Said, Correct, Decoy };

struct WordChainVerdict {
    QString text;
    bool out = false;
};

class WordChainAttempt {
public:
    static constexpr int kOptions = 3;
    static constexpr int kTurnsPerLap = 4;

    explicit WordChainAttempt(const WordChainTheme& theme);

    // (words - 4) / 5, remainder dropped, at most 5.
    static int lapsFor(int wordCount);

    const QString& title() const { return m_title; }
    // The laps to play; 0 when the theme cannot serve every turn of them with a correct word,
    // so that neither the colleagues' pick nor the filling of the options can run dry.
    int laps() const;
    int wordCount() const { return static_cast<int>(m_words.size()); }
    // Words are numbered from 1; decoys come without their "＊".
    const QString& word(int number) const { return m_words[number - 1]; }
    WordKind kind(int number) const { return m_kinds[number - 1]; }

    // A colleague's answer: a correct word not yet said, which is said from now on.
    int pickColleagueWord();
    // Draws three words at random (repeats, decoys and said words included) until at least
    // one of them is correct and not yet said.
    void fillOptions();
    // The word on option 1 to 3; empty for 0 (no answer) or anything else.
    QString optionWord(int option) const;
    // Judges the player's option (0: nothing pressed in time); a correct word is said from now on.
    WordChainVerdict judge(int option);

private:
    int randomWord() const;
    int correctCount() const;
    bool isOption(int option) const { return option >= 1 && option <= kOptions; }

    QString m_title;
    QStringList m_words;
    std::vector<WordKind> m_kinds;
    std::array<int, kOptions + 1> m_options{};
};

} // namespace QVN
