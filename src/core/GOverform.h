#pragma once

#include "ui/GameForm.h"

#include <array>

class ImageControl;
class QLabel;
class QPushButton;

// The game-over window: a black stage with the sliding "Game Over ..." banner, the witch and
// the two answers. GameOver (core/GameOver.h) runs it; the buttons only record the answer in
// AnimationPhase (1 undo, 2 quit).
class GOverform : public GameForm {
    Q_OBJECT
public:
    GOverform();

    // The banner box and its text.
    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    ImageControl* Image1 = nullptr;
    // 0 "今の、なし！" (undo), 1 "やめる" (quit).
    std::array<QPushButton*, 2> Command1{};

    void Command1_Click(int Index);
    void Form_QueryUnload(bool& cancel) override;
};
