#pragma once

#include <QStringList>
#include <memory>

class DataDirectory;
class FakeAudioEngine;
class KaraokePlayer;
class ScriptedPlayer;
class VolleyballPlayer;
class WordChainMoves;

// A whole game as a person plays it: the settings window, every chapter with its lines and
// choices, each mini-game played to a clear, the board games played as people play them (the
// dice stopped at whatever face shows), the save prompts accepted, the endings. It runs in a
// working directory holding the game's own data files.
// Plays a new game with these answers and checks that it reaches the ending of that heroine:
// every choice taken, all six saves made, the ending recorded as seen. A lost board game is
// undone through the game-over window and play goes on from the last save, as a person would,
// with the next attempt at that job eased.
void verifyNewGameReachesEnding(const QStringList& answers, int ending);

// What a process restart leaves behind: no window, a fresh module state.
void restartProgram();

class StoryPlaythrough {
public:
    // Choices are answered by caption, in order.
    StoryPlaythrough(FakeAudioEngine& audio, const QStringList& answers, bool continueGame);
    ~StoryPlaythrough();
    StoryPlaythrough(const StoryPlaythrough&) = delete;
    StoryPlaythrough& operator=(const StoryPlaythrough&) = delete;

    // From the launcher's hand-over to the completion summary; false when the hand-over failed.
    bool play();

    ScriptedPlayer& player() { return *m_player; }

    // How many of the choices made came before the last save accepted: those a game continued
    // from that save does not ask again.
    int choicesBeforeLastSave() const { return m_choicesBeforeLastSave; }

private:
    std::unique_ptr<DataDirectory> m_data;
    std::unique_ptr<ScriptedPlayer> m_player;
    std::unique_ptr<VolleyballPlayer> m_volleyball;
    std::unique_ptr<KaraokePlayer> m_karaoke;
    std::unique_ptr<WordChainMoves> m_wordChain;
    int m_choicesBeforeLastSave = 0;
};
