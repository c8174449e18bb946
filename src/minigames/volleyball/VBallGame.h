#pragma once

#include "minigames/common/MiniGameForm.h"
#include "minigames/volleyball/VolleyballRules.h"

#include <array>

class GameTimer;
class QLabel;
class QPushButton;

// The rooftop ball game's window: three colleagues in a circle, the ball and the player's hand,
// moved with the left and right arrow keys.
class VBallGame : public MiniGameForm {
    Q_OBJECT
public:
    VBallGame();

    void Form_Load() override;
    void Form_KeyDown(int key);
    void Form_KeyUp(int key);
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();

    // The rooftop picture over the upper half of the window.
    void showBackground(const QPixmap& picture);
    void showRules(const QStringList& lines);
    void hideRules();
    // Shows ball 0 (the large one coming to the player) or 1 (the small one flying to a
    // colleague) and hides the other.
    void useBall(int ball);
    void moveBall(int leftTwips, int topTwips);
    void showCount(int count);

    QLabel* imgBack;
    std::array<QLabel*, 3> Image1{};
    std::array<QLabel*, 2> imgBall{};
    QLabel* imgHand = nullptr;
    QLabel* Label2;
    QLabel* lblsetumei;
    QPushButton* Command1;
    GameTimer* Timer1;
    GameTimer* Timer2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    // Arrow keys reach the window whichever control has the focus.
    bool handleArrowKey(QKeyEvent& event);

    volleyball::HandMove HandDirection = volleyball::HandMove::Still;
    int m_ballInUse = 0;
};
