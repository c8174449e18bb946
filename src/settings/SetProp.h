#pragma once

#include "ui/GameForm.h"

#include <QPixmap>
#include <array>

class GameTimer;
class QLabel;
class QLineEdit;
class QPushButton;

// The player settings window shown at every start: names and company names, then start from
// the beginning or continue from the last save. ShowSettings (settings/Settings.h) runs it.
class SetProp : public GameForm {
    Q_OBJECT
public:
    SetProp();

    // Label1 has elements 0, 2 and 3 (element 1 is null).
    std::array<QLabel*, 4> Label1{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    // 0 start from the beginning ("決 定" when there is nothing to continue), 1 continue.
    std::array<QPushButton*, 2> Command2{};
    QPushButton* Command1 = nullptr;
    GameTimer* Timer1 = nullptr;

    void LoadProp();
    void SaveProp();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Command1_Click();
    void Command2_Click(int Index);
    void Text3_Change();
    void Text4_Change();
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateStartButton();

    QPixmap m_background;
};
