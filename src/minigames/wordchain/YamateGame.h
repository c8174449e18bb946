#pragma once

#include "ui/GameForm.h"

#include <QPixmap>
#include <array>

class ClickableLabel;
class GameTimer;
class ImageControl;
class QFrame;
class QLabel;
class QPushButton;

// The word-chain game's window: the portrait of whoever answers, the player's three candidate
// words, the theme and each word said, the verdicts, the rules pages and the give-up button.
class YamateGame : public GameForm {
    Q_OBJECT
public:
    YamateGame();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    void Form_KeyDown();
    void Label4_Click();
    void Command1_Click(int Index);
    void Command2_Click();
    void Timer1_Timer();

    QLabel* Label1;
    // 0 is the portrait shown; 1 to 4 hold the pictures of the four turns, out of sight.
    std::array<ImageControl*, 5> Image1{};
    QFrame* Shape1;
    QFrame* Shape2;
    std::array<QPushButton*, 3> Command1{};
    ClickableLabel* Label4;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command2;
    GameTimer* Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createPortraits();
    void createFrames();
    void createAnswerButtons();
    void createTexts();

    QPixmap m_background;
};
