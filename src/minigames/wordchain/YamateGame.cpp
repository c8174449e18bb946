/*
 * Builds the word-chain window at fixed twip positions and turns its input into shared QVN state.
 * Answer buttons store the chosen option number, and the give-up button, any key, or a click on
 * the rules page each set a flag. None of these handlers runs the game itself. Widgets are created
 * in a fixed order, so later ones lie above earlier ones. A two-second timer calls
 * KeepMidiPlaying.
 */
#include "minigames/wordchain/YamateGame.h"

#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "ui/BuiltInPictures.h"
#include "ui/ClickableLabel.h"
#include "ui/GameFont.h"
#include "ui/GameTimer.h"
#include "ui/ImageControl.h"
#include "ui/Placement.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QSize kPortraitSize(150, 150);

// The pictures of turns 1 to 4: the partner, the education-section instructor, the secretary
// and, for the player, a train front.
const std::array<QString, 4> kPortraits{"wordchain_partner", "wordchain_instructor",
                                        "wordchain_secretary", "wordchain_you"};

// Plain text keeps words read from the theme file from being taken as rich-text markup.
QLabel* newLabel(QWidget* parent, double pointSize, const QString& style, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setFont(ui::gameFont(pointSize, bold));
    label->setStyleSheet(style);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* newFrame(QWidget* parent, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 4px solid %1; background: transparent; }")
                             .arg(colour.name()));
    // Clicks pass through the frame to whatever lies below it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

} // namespace

// The background is requested at 480 by 360 and drawn stretched over the whole window by
// paintEvent.
YamateGame::YamateGame() : m_background(ui::builtInPicture("wordchain_background", {480, 360})) {
    setWindowTitle(QStringLiteral("Quorvin : やまのてせん ゲーム"));
    setClientSizeTwips(7200, 5385);
    // StrongFocus lets the window itself take the key presses that keyPressEvent turns into
    // MessageAdvanced.
    setFocusPolicy(Qt::StrongFocus);
    Label1 = newLabel(this, 11.25, QStringLiteral("color: black;"));
    Label1->setText(QStringLiteral("じ　ゅ　ん　ば　ん"));
    Label1->setAlignment(Qt::AlignCenter);
    placeTwips(*Label1, 600, 240, 1935, 255);
    createFrames();
    createPortraits();
    createAnswerButtons();
    createTexts();
    Timer1 = new GameTimer(this, 2000);
    connect(Timer1, &QTimer::timeout, this, &YamateGame::Timer1_Timer);
}

void YamateGame::createFrames() {
    // Shape2 is created first and encloses Shape1, so the orange frame is drawn over the yellow
    // one.
    Shape2 = newFrame(this, QColor(255, 255, 0));
    placeTwips(*Shape2, 360, 680, 2535, 2535);
    Shape1 = newFrame(this, QColor(255, 128, 0));
    placeTwips(*Shape1, 480, 750, 2295, 2415);
}

void YamateGame::createPortraits() {
    constexpr std::array<int, 4> kHiddenLefts{120, 1440, 2760, 3720};
    for (int index = 0; index < 5; ++index)
        Image1[index] = new ImageControl(this);
    // Slot 0 gets no picture here; it only takes the visible portrait position inside the frames.
    Image1[0]->moveTwips(480, 840);
    for (int turn = 1; turn <= 4; ++turn) {
        Image1[turn]->setPicture(ui::builtInPicture(kPortraits[turn - 1], kPortraitSize));
        // A top of 5640 twips lies below the client height of 5385, so these pictures stay out of
        // sight.
        Image1[turn]->moveTwips(kHiddenLefts[turn - 1], 5640);
    }
}

void YamateGame::createAnswerButtons() {
    for (int index = 0; index < 3; ++index) {
        auto* button = new QPushButton(this);
        button->setFont(ui::gameFont(11.25));
        // Without focus, a key press reaches the window and advances the message. Enter does not
        // press a button, which the application-wide button key filter would otherwise do.
        button->setFocusPolicy(Qt::NoFocus);
        // The three buttons stack 720 twips apart, at tops 840, 1560 and 2280.
        placeTwips(*button, 3360, 840 + 720 * index, 3615, 495);
        button->hide();
        // The index is 0-based; Command1_Click stores it plus 1, giving the options 1 to 3 that
        // judge expects, with 0 left for no answer.
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        Command1[index] = button;
    }
    Command2 = new QPushButton(QStringLiteral("GIVE UP!"), this);
    Command2->setFont(ui::gameFont(9, true));
    Command2->setFocusPolicy(Qt::NoFocus);
    placeTwips(*Command2, 4800, 5040, 2055, 255);
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this, &YamateGame::Command2_Click);
}

void YamateGame::createTexts() {
    Label2 = newLabel(this, 20.25, QStringLiteral("background: rgb(192, 255, 192); color: black;"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setText(QStringLiteral("五反田"));
    placeTwips(*Label2, 240, 3720, 6735, 615);
    Label3 = newLabel(this, 12, QStringLiteral("color: red;"), true);
    Label3->setAlignment(Qt::AlignCenter);
    placeTwips(*Label3, 240, 4560, 6735, 375);
    // Created last so that the rules pages cover everything below them.
    Label4 = new ClickableLabel(this);
    Label4->setFont(ui::gameFont(14.25));
    Label4->setStyleSheet(QStringLiteral("background: rgb(192, 255, 255); color: black;"));
    Label4->setTextFormat(Qt::PlainText);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(*Label4, 360, 960, 6375, 3855);
    Label4->hide();
    connect(Label4, &ClickableLabel::clicked, this, &YamateGame::Label4_Click);
}

void YamateGame::Form_Load() {
    QVN::CentreWindow(*this);
    QVN::CurrentMidi = QStringLiteral("yamate.mid");
    TR_Midi::CloseMidi();
    TR_Midi::KeepMidiPlaying();
}

void YamateGame::Form_QueryUnload(bool& /*cancel*/) {
    endOnPlayerClose();
}

void YamateGame::Form_KeyDown() {
    // A key press and a click on the rules page set the same flag, so either one advances.
    QVN::MessageAdvanced = QVN::kTrue;
}

void YamateGame::Label4_Click() {
    QVN::MessageAdvanced = QVN::kTrue;
}

void YamateGame::Command1_Click(int Index) {
    // The stored value is 1, 2 or 3; the shared 0 meaning "no answer" is never written here.
    QVN::ChoiceResult = static_cast<QVN::Int16>(Index + 1);
}

void YamateGame::Command2_Click() {
    QVN::GiveUpPressed = QVN::kTrue;
}

void YamateGame::Timer1_Timer() {
    TR_Midi::KeepMidiPlaying();
}

void YamateGame::keyPressEvent(QKeyEvent* /*event*/) {
    Form_KeyDown();
}

void YamateGame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}
