#pragma once

#include "ui/GameForm.h"

#include <array>

class ClickableLabel;
class QLabel;
class QPushButton;

// The message window under the stage: the line's text, the "[▼]" go-on marker and up to three
// answer buttons. Its handlers only set the shared flags that the line procedures (ui/Lines.h)
// wait for: a click on Label1 or any key advances, Ctrl also cuts a speech's mouth animation
// short, an answer button leaves its number in ChoiceResult.
class MainMessage : public GameForm {
    Q_OBJECT
public:
    // What the line procedures are waiting for right now (scripted players read it).
    enum class Waiting { Nothing, Line, Choice };

    MainMessage();

    ClickableLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QPushButton*, 3> cmdSentakusi{};

    Waiting waiting() const { return m_waiting; }
    void setWaiting(Waiting waiting) { m_waiting = waiting; }

    // Ties the window to the stage window it sits under.
    void followStage(QWidget& stage);

    void Label1_Click();
    void Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void cmdSentakusi_Click(int Index);
    void Form_QueryUnload(bool& cancel) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Wheel up (or Page Up) reads back the lines already shown.
    void wheelEvent(QWheelEvent* event) override;

private:
    Waiting m_waiting = Waiting::Nothing;
};
