#pragma once

#include "state/GameState.h"
#include "ui/GameForm.h"

#include <array>

class GameTimer;
class ImageControl;
class QLabel;
class QPushButton;

// The save prompt at the end of a chapter, styled as a time card. SavePoint
// (settings/Settings.h) shows it and stores the resume point when the player accepts.
class SaveForm : public GameForm {
    Q_OBJECT
public:
    SaveForm();

    QLabel* Label1 = nullptr;
    // 0 accept ("しましょう。"), 1 decline ("しないよ。").
    std::array<QPushButton*, 2> Command1{};
    // 0 the picture shown; 1, 2, 3 hold the resting, alternate and rare frames, never shown.
    std::array<ImageControl*, 4> Image1{};
    // The card's printed stamp (decoration).
    ImageControl* MailIDCT = nullptr;
    GameTimer* Timer1 = nullptr;

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Timer1_Timer();
    void Command1_Click(int Index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(int frame);

    QVN::Int16 m_framePhase = 0;
};
