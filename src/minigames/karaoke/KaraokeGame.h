#pragma once

#include "minigames/common/MiniGameForm.h"

#include <array>

class GameTimer;
class QLabel;
class QPushButton;

// The karaoke call game's window: three call buttons at the lower left and, to their right, a
// strip of hints that advances with the song, the highlighted frame showing the next call.
class KaraokeGame : public MiniGameForm {
    Q_OBJECT
public:
    KaraokeGame();

    void Command1_Click(int Index);
    void Command2_Click();
    void KaraokeTimer_Timer();

    void showRules(const QStringList& lines);
    void hideRules();
    // Starts following the song position every 50 ms.
    void followSong();
    // The hints for the five slots from the given one on; the highlighted frame shows the next.
    void showHints(const QString& pattern, int slot);
    void showScore(const QString& text);
    void showNext();

    QLabel* lblsetumei;
    QPushButton* Command2;
    std::array<QPushButton*, 3> Command1{};
    std::array<QLabel*, 3> Image2{};
    std::array<QLabel*, 5> Image1{};
    QLabel* lbltensuu;
    GameTimer* KaraokeTimer;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeControls();

    QPixmap m_background;
};
