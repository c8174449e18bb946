/*
 * Builds the board window's controls in code and lays each out in twips through
 * GameForm::placeTwips. Hidden picture stores are parked left of the client area. The three
 * counters run along the top, with the grid of cells and two sweep markers below. The turn panel,
 * dice frame, friend panel, message area and two clear pictures follow. The constructor builds
 * these in that order, wires clicks to the window's handlers, and takes focus from every child so
 * keys reach the window. Last it creates two game timers whose ticks go to Timer1_Timer and
 * Timer2_Timer.
 */
#include "boardgame/WorkGame.h"

#include "boardgame/BoardPictures.h"
#include "platform/Screen.h"
#include "state/GameState.h"
#include "ui/ClickableLabel.h"
#include "ui/GameFont.h"
#include "ui/GameTimer.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace {

// picture() and store() both use this left edge; tmpImage and the three [0] piece pictures also
// start there.
constexpr int kPictureStoreTwips = -3000; // left of the client area, where stores are kept

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    // Plain text, so a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::gameFont(9));
    GameForm::placeTwips(*label, left, top, width, height);
    return label;
}

// A value counter: dark panel, light figures, as on an office clock.
QLabel* counter(QWidget* parent, int left, int width) {
    // Top 45 and height 255 match the captions in buildCounters, so each counter sits on its
    // caption's line.
    QLabel* label = caption(parent, QString(), left, 45, width, 255);
    label->setFont(ui::gameFont(9, true));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:#203040; color:#9ff0a0;"));
    return label;
}

QLabel* picture(QWidget* parent, int left, int top, int width, int height) {
    auto* image = new QLabel(parent);
    // A pixmap smaller than the label stays in its top-left corner.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GameForm::placeTwips(*image, left, top, width, height);
    return image;
}

QLabel* store(QWidget* parent, const QPixmap& pixmap) {
    // deviceIndependentSize divides by the device pixel ratio, so a high-DPI pixmap is sized in
    // logical pixels before the twips conversion.
    const QSize logical = pixmap.deviceIndependentSize().toSize();
    QLabel* image = picture(parent, kPictureStoreTwips, 0, platform::pixelsToTwips(logical.width()),
                            platform::pixelsToTwips(logical.height()));
    image->setPixmap(pixmap);
    // Stores are never shown; other code reads their pixmap().
    image->hide();
    return image;
}

QFrame* bandMarker(QWidget* parent, int widthTwips, int heightTwips) {
    auto* marker = new QFrame(parent);
    // Alpha 70 out of 255 lets the cells under the band show through.
    marker->setStyleSheet(
        QStringLiteral("background:rgba(120,70,200,70); border:2px solid #6a3fc0;"));
    GameForm::placeTwips(*marker, 0, 0, widthTwips, heightTwips);
    marker->hide();
    return marker;
}

QGroupBox* frame(QWidget* parent, const QString& title, int left, int top, int width, int height) {
    auto* box = new QGroupBox(title, parent);
    box->setFont(ui::gameFont(9));
    GameForm::placeTwips(*box, left, top, width, height);
    return box;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setFont(ui::gameFont(9));
    // Every button made here has the same size, 2055 by 375 twips.
    GameForm::placeTwips(*pushButton, left, top, 2055, 375);
    return pushButton;
}

} // namespace

WorkGame::WorkGame() {
    setWindowTitle(QStringLiteral("Quorvin お仕事!お仕事!! ゲーム"));
    setClientSizeTwips(8880, 6195);
    setBackColor(QColor(0xD4, 0xD0, 0xC8));
    // Input methods are off on the window; playCycle still warns whenever platform::inputMethodOff
    // does not confirm it.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    buildPictureStores();
    buildCounters();
    buildBoard();
    buildTurnPanel();
    buildDiceFrame();
    buildFriendPanel();
    buildMessageArea();
    buildClearPictures();
    connectHandlers();
    // Must follow every build step, since it reaches only children that already exist.
    keepKeysOnTheWindow();

    Timer1 = new GameTimer(this, 1000);
    Timer2 = new GameTimer(this, 500);
    // unloadWorkGame stops both timers before the window is unloaded.
    connect(Timer1, &QTimer::timeout, this, &WorkGame::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &WorkGame::Timer2_Timer);
}

void WorkGame::buildPictureStores() {
    // Two frames per picture: g_work fills slots 0 and 1, while the piece arrays fill 1 and 2, and
    // buildBoard makes their slot 0.
    for (int frame = 0; frame < 2; ++frame) {
        g_work[frame] = store(this, QVN::BoardPictures::work(frame));
        g_me[frame + 1] = store(this, QVN::BoardPictures::piece(QStringLiteral("player"), frame));
        g_kona[frame + 1] =
            store(this, QVN::BoardPictures::piece(QStringLiteral("partner"), frame));
        g_jyousi[frame + 1] = store(this, QVN::BoardPictures::piece(QStringLiteral("boss"), frame));
    }
    // One store per Dice slot; SetUpWorkGame reads Dice[0] and Dice[9], so Dice needs at least ten
    // slots.
    for (int index = 0; index < int(Dice.size()); ++index)
        Dice[index] = store(this, QVN::BoardPictures::dicePicture(index));
    for (int index = 0; index < int(Face.size()); ++index)
        Face[index] = store(this, QVN::BoardPictures::turnFace(index));
    Hojo_Work = store(this, QVN::BoardPictures::secretary());
}

void WorkGame::buildCounters() {
    // Caption and counter pairs run left to right: current time, closing time, work left.
    Label1[0] = caption(this, QStringLiteral("現在の時刻"), 120, 45, 1215, 255);
    lblJIKAN = counter(this, 1320, 855);
    Label1[3] = caption(this, QStringLiteral("終業時刻"), 2400, 45, 975, 255);
    Label4 = counter(this, 3360, 855);
    Label1[1] = caption(this, QStringLiteral("残りの書類"), 4440, 45, 1095, 255);
    Label2 = counter(this, 5520, 615);
}

void WorkGame::buildBoard() {
    // The floor under the cells, slightly larger so the edge cells have a border.
    auto* floor = new QFrame(this);
    floor->setFrameShape(QFrame::Panel);
    floor->setFrameShadow(QFrame::Sunken);
    floor->setStyleSheet(QStringLiteral("QFrame { background:#eef0e6; }"));
    // Starts 30 twips up and to the left of the grid; its 6060 by 4860 size covers a grid 60 twips
    // smaller each way.
    placeTwips(*floor, kBoardLeftTwips - 30, kBoardTopTwips - 30, 6060, 4860);
    for (int index = 0; index < kCells; ++index) {
        // Cells are numbered row by row: with kBoardColumns columns, index kBoardColumns + 2 is x
        // 2, y 1, which is what FieldCellIndex must match.
        const int x = index % QVN::kBoardColumns;
        const int y = index / QVN::kBoardColumns;
        GField[index] =
            picture(this, kBoardLeftTwips + x * kCellWidthTwips,
                    kBoardTopTwips + y * kCellHeightTwips, kCellWidthTwips, kCellHeightTwips);
    }
    // One cell wide and three tall, for shredderSweep's walk across the columns; Sumire2 is three
    // wide and one tall, for faxSweep's walk down the rows.
    Sumire1 = bandMarker(this, kCellWidthTwips, 3 * kCellHeightTwips);
    Sumire2 = bandMarker(this, 3 * kCellWidthTwips, kCellHeightTwips);
    // Cell-sized and parked at the store edge, not on the grid.
    tmpImage = picture(this, kPictureStoreTwips, 0, kCellWidthTwips, kCellHeightTwips);
    g_kona[0] = picture(this, kPictureStoreTwips, 0, kCellWidthTwips, kCellHeightTwips);
    g_me[0] = picture(this, kPictureStoreTwips, 0, kCellWidthTwips, kCellHeightTwips);
    g_jyousi[0] = picture(this, kPictureStoreTwips, 0, kCellWidthTwips, kCellHeightTwips);
}

void WorkGame::buildTurnPanel() {
    MainFace = picture(this, 6360, 720, 1020, 1020);
    MainFace->setFrameShape(QFrame::Box);
    MainFace->setAlignment(Qt::AlignCenter);
    Label1[2] = caption(this, QStringLiteral("現在のターン"), 7440, 750, 1095, 255);
    lblWho[0] = caption(this, QString(), 7440, 1080, 1215, 255);
    lblWho[1] = caption(this, QString(), 7440, 1440, 1215, 255);
    // The second turn line is bold; the first uses the plain caption font.
    lblWho[1]->setFont(ui::gameFont(9, true));
}

void WorkGame::buildDiceFrame() {
    Frame1 = frame(this, QStringLiteral(" ダ イ ス "), 6480, 1920, 2055, 1095);
    // Children of Frame1, so their twips are relative to the frame.
    lblDice[0] = picture(Frame1, 240, 240, 600, 600);
    lblDice[1] = picture(Frame1, 960, 360, 900, 450);
}

void WorkGame::buildFriendPanel() {
    Frame2 = frame(this, QStringLiteral(" クリックでHelper選択 "), 6360, 3120, 2295, 1815);
    for (int index = 0; index < 2; ++index) {
        // Children of Frame2, so hiding Frame2 hides the faces and buttons with it.
        HelperFace[index] = new ClickableLabel(Frame2);
        placeTwips(*HelperFace[index], 120 + index * 1080, 240, 990, 990);
        HelperFace[index]->setAlignment(Qt::AlignCenter);
        HelperFace[index]->setCursor(Qt::PointingHandCursor);
        cmdWaza[index] = button(Frame2, QString(), 120, 480 + index * 480);
        // The window's eventFilter sees each move button's events before the button does.
        cmdWaza[index]->installEventFilter(this);
        // Hidden until offerMoves shows the chosen friend's two moves.
        cmdWaza[index]->hide();
    }
    Command2 = button(Frame2, QStringLiteral("つかわない"), 120, 1320);
    // Starts hidden; offerFriends shows it at a phone mark.
    Frame2->hide();
}

void WorkGame::buildMessageArea() {
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setStyleSheet(QStringLiteral("QFrame { background:#fffdf4; }"));
    placeTwips(*panel, 90, 5250, 8355, 795);
    // The small picture showNextPicture changes beside each rules page.
    MesseIMG = picture(this, 120, 5280, 255, 375);
    Label3 = caption(this, QString(), 480, 5280, 7935, 735);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The red marker starts hidden.
    lblYajirusi = caption(this, QStringLiteral("▼"), 8160, 5760, 255, 255);
    lblYajirusi->setStyleSheet(QStringLiteral("color:#c03030;"));
    lblYajirusi->hide();
    // Board messages go on with a key only, never a click; the space bar may not work yet.
    lblKeyHint = caption(this, QStringLiteral("［Enter］キーで次へ"), 6360, 4965, 2295, 255);
    lblKeyHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblKeyHint->setStyleSheet(QStringLiteral("color:#c03030;"));
    lblKeyHint->hide();
    Label5 = new ClickableLabel(this);
    Label5->setText(QStringLiteral("? 説明"));
    Label5->setTextFormat(Qt::PlainText);
    Label5->setFont(ui::gameFont(9, true));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setCursor(Qt::PointingHandCursor);
    // The disabled style greys Label5 out once celebrateClear disables it.
    Label5->setStyleSheet(
        QStringLiteral("QLabel { color:#1040a0; border:1px solid #1040a0; }"
                       "QLabel:disabled { color:#909090; border-color:#a0a0a0; }"));
    placeTwips(*Label5, 7680, 120, 855, 255);
}

void WorkGame::buildClearPictures() {
    for (int index = 0; index < 2; ++index) {
        // Same left and top for both; picture 0 is 3000 twips tall and picture 1 1590, and
        // celebrateClear shows 0 and then 1.
        kona_piece[index] = picture(this, 1320, 1200, 3750, index == 0 ? 3000 : 1590);
        kona_piece[index]->setPixmap(QVN::BoardPictures::clearPicture(index));
        kona_piece[index]->hide();
    }
}

void WorkGame::connectHandlers() {
    connect(Label5, &ClickableLabel::clicked, this, &WorkGame::Label5_Click);
    for (int index = 0; index < 2; ++index) {
        // index is captured by value, so each face and each button reports its own slot, 0 or 1.
        connect(HelperFace[index], &ClickableLabel::clicked, this,
                [this, index] { HelperFace_Click(index); });
        connect(cmdWaza[index], &QPushButton::clicked, this,
                [this, index] { cmdWaza_Click(index); });
    }
    connect(Command2, &QPushButton::clicked, this, &WorkGame::Command2_Click);
}

// Every key is the window's: no control takes the focus, so a button never eats the space bar.
void WorkGame::keepKeysOnTheWindow() {
    // A control added after this call keeps its own focus policy.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    // StrongFocus lets the window itself take focus from a click or from Tab.
    setFocusPolicy(Qt::StrongFocus);
}
