/*
 * Builds the rooftop ball game's window and turns the player's keys into hand movement. The left
 * and right arrows set a held direction, and they are caught whichever control has the focus. A 50
 * ms timer moves the hand in that direction and stores its position in the shared HandX, which the
 * game loop reads when the ball lands. A 1 s timer keeps the music playing, and the OK button sets
 * MessageAdvanced for the rules wait. The loop in PlayVolleyballGame moves the ball through
 * useBall, moveBall and showCount; the window itself only draws.
 */
#include "minigames/volleyball/VBallGame.h"

#include "platform/Screen.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "ui/BuiltInPictures.h"
#include "ui/GameFont.h"
#include "ui/GameTimer.h"
#include "ui/Placement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kWidthTwips = 8775;
constexpr int kHeightTwips = 6000;
// The hand's top edge is fixed; only its x ever changes.
constexpr int kHandTopTwips = 4920;

QLabel* makeImage(QWidget* parent, const QPixmap& picture) {
    auto* image = new QLabel(parent);
    image->setScaledContents(true);
    image->setPixmap(picture);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

} // namespace

VBallGame::VBallGame()
    : imgBack(makeImage(this, QPixmap())), Label2(new QLabel(QStringLiteral("0"), this)),
      lblsetumei(new QLabel(this)), Command1(new QPushButton(QStringLiteral("O K"), this)),
      Timer1(new GameTimer(this, 1000)), Timer2(new GameTimer(this, 50)) {
    setWindowTitle(QStringLiteral("Quorvin : 屋上でバレーボール!! ゲーム"));
    setClientSizeTwips(kWidthTwips, kHeightTwips);
    setBackColor(QColor(194, 194, 194));
    // With StrongFocus the window itself can hold the focus once the rules are hidden, so key
    // presses reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    for (int i = 0; i < 3; ++i)
        Image1[i] =
            makeImage(this, ui::builtInPicture(QStringLiteral("vball_colleague%1").arg(i + 1),
                                               QSize(100, 250)));
    const QPixmap ball = ui::builtInPicture(QStringLiteral("vball_ball"), QSize(70, 70));
    // Both ball labels show the same picture; placeControls sizes them differently, a large near
    // ball and a small far one.
    for (QLabel*& image : imgBall) {
        image = makeImage(this, ball);
        image->hide();
    }
    imgHand = makeImage(this, ui::builtInPicture(QStringLiteral("vball_hand"), QSize(120, 75)));

    Label2->setFont(ui::gameFont(36));
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(red);
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The count grows to the left, so that two digits stay whole inside the window.
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minigames::styleRulesLabel(*lblsetumei);
    // Return presses the focused button, as players expect of a go-on button.
    Command1->setAutoDefault(true);
    // With this filter, arrows pressed while the OK button has the focus still move the hand.
    Command1->installEventFilter(this);

    placeControls();
    connect(Command1, &QPushButton::clicked, this, &VBallGame::Command1_Click);
    connect(Timer1, &QTimer::timeout, this, &VBallGame::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &VBallGame::Timer2_Timer);
}

void VBallGame::placeControls() {
    // The picture covers only the upper half of the window; the lower half shows the grey back
    // colour.
    placeTwips(*imgBack, 0, 0, kWidthTwips, kHeightTwips / 2);
    for (int i = 0; i < 3; ++i)
        placeTwips(*Image1[i], 600 + i * 3000, 120, 1500, 3750);
    // These positions are only a start: moveBall places the ball in use on every frame.
    placeTwips(*imgBall[0], 4440, 4440, 1050, 1050);
    placeTwips(*imgBall[1], 1680, 4320, 690, 690);
    placeTwips(*imgHand, 3500, kHandTopTwips, 1800, 1125);
    placeTwips(*Label2, 6840, 4380, 1695, 900);
    placeTwips(*lblsetumei, 600, 1080, 7575, 3255);
    placeTwips(*Command1, 7080, 3720, 975, 495);
    // The background goes under the colleagues. The rules panel and its button go above everything
    // else.
    imgBack->lower();
    lblsetumei->raise();
    Command1->raise();
}

void VBallGame::Form_Load() {
    QVN::CentreWindow(*this);
}

// Other keys are ignored, and the arrow pressed last sets the direction.
void VBallGame::Form_KeyDown(int key) {
    if (key == Qt::Key_Left)
        HandDirection = volleyball::HandMove::Left;
    else if (key == Qt::Key_Right)
        HandDirection = volleyball::HandMove::Right;
}

// Releasing either arrow stops the hand, even while the other arrow is still held.
void VBallGame::Form_KeyUp(int key) {
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        HandDirection = volleyball::HandMove::Still;
}

void VBallGame::Timer1_Timer() {
    TR_Midi::KeepMidiPlaying();
}

// For example, with HandX at 6900 and the right arrow held, movedHand returns min(7100, 7000) =
// 7000. The hand picture moves to that x and keeps its y.
void VBallGame::Timer2_Timer() {
    if (HandDirection == volleyball::HandMove::Still)
        return;
    // movedHand keeps the value within 0 to 7000, so it fits the Int16.
    QVN::HandX = static_cast<QVN::Int16>(volleyball::movedHand(QVN::HandX, HandDirection));
    imgHand->move(platform::twipsToPixels(QVN::HandX), imgHand->y());
}

void VBallGame::Command1_Click() {
    QVN::MessageAdvanced = QVN::kTrue;
}

void VBallGame::showBackground(const QPixmap& picture) {
    imgBack->setPixmap(picture);
}

void VBallGame::showRules(const QStringList& lines) {
    minigames::showRules(*lblsetumei, lines);
    Command1->show();
    Command1->raise();
    Command1->setFocus();
}

void VBallGame::hideRules() {
    lblsetumei->hide();
    Command1->hide();
    // The focus returns to the window, so arrow presses reach keyPressEvent.
    setFocus();
}

// ball must be 0 or 1; 1 - ball names the other ball, which is hidden.
void VBallGame::useBall(int ball) {
    m_ballInUse = ball;
    imgBall[ball]->show();
    imgBall[1 - ball]->hide();
}

void VBallGame::moveBall(int leftTwips, int topTwips) {
    imgBall[m_ballInUse]->move(platform::twipsToPixels(leftTwips),
                               platform::twipsToPixels(topTwips));
}

void VBallGame::showCount(int count) {
    Label2->setText(QString::number(count));
}

void VBallGame::keyPressEvent(QKeyEvent* event) {
    if (!handleArrowKey(*event))
        MiniGameForm::keyPressEvent(event);
}

void VBallGame::keyReleaseEvent(QKeyEvent* event) {
    if (!handleArrowKey(*event))
        MiniGameForm::keyReleaseEvent(event);
}

bool VBallGame::eventFilter(QObject* watched, QEvent* event) {
    // Other keys return false and go on to the button, so Return still presses OK.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return handleArrowKey(static_cast<QKeyEvent&>(*event));
    return MiniGameForm::eventFilter(watched, event);
}

// The event is consumed for both arrows, on press and on release, auto-repeated or not.
bool VBallGame::handleArrowKey(QKeyEvent& event) {
    if (event.key() != Qt::Key_Left && event.key() != Qt::Key_Right)
        return false;
    // Held keys repeat as press and release pairs on some systems; only a real release stops
    // the hand.
    if (event.type() == QEvent::KeyPress)
        Form_KeyDown(event.key());
    else if (!event.isAutoRepeat())
        Form_KeyUp(event.key());
    return true;
}
