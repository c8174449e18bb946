#pragma once

#include "ui/GameForm.h"

#include <QLabel>
#include <array>

class ClickableLabel;
class GameTimer;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QPushButton;

// The office board game window: a board of 25 x 10 cells, the three pieces, the dice, the
// counters, the message area and the friend panel. The game procedures drive it; its handlers
// only record keys and clicks in the board state.
class WorkGame : public GameForm {
    Q_OBJECT
public:
    static constexpr int kCells = 250;
    static constexpr int kCellWidthTwips = 240;
    static constexpr int kCellHeightTwips = 480;
    static constexpr int kBoardLeftTwips = 120;
    static constexpr int kBoardTopTwips = 360;

    WorkGame();

    void Form_QueryUnload(bool& cancel) override;

    void Timer1_Timer();
    void Timer2_Timer();
    void Form_KeyDown(int KeyCode);
    void Label5_Click();
    void HelperFace_Click(int Index);
    void cmdWaza_Click(int Index);
    void Command2_Click();

    // Board and pieces. Element 0 of a piece is the one on the board, 1 and 2 its frames.
    std::array<QLabel*, kCells> GField{};
    std::array<QLabel*, 2> g_work{};
    std::array<QLabel*, 3> g_me{};
    std::array<QLabel*, 3> g_kona{};
    std::array<QLabel*, 3> g_jyousi{};
    QLabel* Hojo_Work = nullptr;
    QLabel* tmpImage = nullptr;
    QFrame* Sumire1 = nullptr;
    QFrame* Sumire2 = nullptr;

    // Dice frame and its picture store.
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 2> lblDice{};
    std::array<QLabel*, 11> Dice{};

    // Whose turn it is.
    QLabel* MainFace = nullptr;
    std::array<QLabel*, 2> lblWho{};
    std::array<QLabel*, 10> Face{};

    // Counters.
    std::array<QLabel*, 4> Label1{};
    QLabel* lblJIKAN = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;

    // Message area.
    QLabel* Label3 = nullptr;
    QLabel* lblYajirusi = nullptr;
    QLabel* MesseIMG = nullptr;
    ClickableLabel* Label5 = nullptr;
    // Beside the message area while a message waits: which key goes on.
    QLabel* lblKeyHint = nullptr;

    // Friend panel.
    QGroupBox* Frame2 = nullptr;
    std::array<ClickableLabel*, 2> HelperFace{};
    std::array<QPushButton*, 2> cmdWaza{};
    QPushButton* Command2 = nullptr;

    // Clear pictures.
    std::array<QLabel*, 2> kona_piece{};

    GameTimer* Timer1 = nullptr;
    GameTimer* Timer2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCounters();
    void buildBoard();
    void buildTurnPanel();
    void buildDiceFrame();
    void buildFriendPanel();
    void buildMessageArea();
    void buildPictureStores();
    void buildClearPictures();
    void connectHandlers();
    void keepKeysOnTheWindow();

    bool m_rulesOpen = false;
};
