#pragma once

#include "state/GameState.h"
#include "ui/GameForm.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

// A portrait of the summary: reports the mouse button released over it with the keys held.
class PortraitImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The completion summary: which heroines' endings have been seen, as eight portraits and a
// progress line, with the hint and all-clear boxes.
class EndMSG : public GameForm {
    Q_OBJECT
public:
    EndMSG();

    void Form_Load() override;
    // Closing the summary ends the program, without the launcher.
    void Form_QueryUnload(bool& cancel) override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Ctrl and a portrait already cleared asks for that heroine's ending again.
    void Image1_MouseUp(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift);

    // The heroine whose ending the player asked to replay; 0 while none.
    QVN::Int16 ReplayHeroine = 0;

    QLabel Label1;
    QLabel Label2;
    QFrame Shape1;
    std::array<PortraitImage, 8> Image1;
    QLabel Image2;
    QPushButton Command1;
    QPushButton Command2;
    QPushButton Command3;

private:
    std::array<QVN::Int16, 9> ClearedMark{};
};
