/*
 * Builds the karaoke call game's window and its handlers, which talk to the game loop in
 * PlayKaraokeGame only through shared globals. The three call buttons play a sound and, while
 * KaraokeActive is set, record the call into KaraokeInput at the slot held in KaraokeMark. A 50 ms
 * timer turns the song position into KaraokeSlot and KaraokeMark. The five hint frames are filled
 * from a pattern string by showHints. The NEXT button sets MessageAdvanced for the loop's waits.
 * All geometry is given in twips and placed with placeTwips.
 */
#include "minigames/karaoke/KaraokeGame.h"

#include "minigames/karaoke/KaraokePatterns.h"
#include "platform/Screen.h"
#include "sound/TR_Midi.h"
#include "sound/TR_WAV.h"
#include "state/GameState.h"
#include "ui/BuiltInPictures.h"
#include "ui/Colours.h"
#include "ui/GameFont.h"
#include "ui/GameTimer.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kWidthTwips = 7200;
constexpr int kHeightTwips = 5370;

// The built-in picture name shown on a call button and the wave it plays, indexed by button
// number.
struct Call {
    const char* icon;
    const char* wave;
};
// Button 0 claps, 1 strikes the tambourine, 2 shouts.
constexpr std::array<Call, 3> kCalls{{{"karaoke_clap", "kogwv1.wav"},
                                      {"karaoke_tambourine", "kogwv2.wav"},
                                      {"karaoke_shout", "kogwv3.wav"}}};

struct Rect {
    int left, top, width, height;
};
// The hint frames from left to right: frame 0 shows the current slot, and frame 1 shows the next
// call. Frame 1 is the largest and sits inside the highlight that paintEvent draws at 4500,3930.
// The frames shrink from there towards the right.
constexpr std::array<Rect, 5> kHintFrames{{{3795, 4080, 495, 495},
                                           {4545, 3990, 615, 615},
                                           {5400, 4080, 495, 495},
                                           {6105, 4140, 375, 375},
                                           {6645, 4185, 300, 300}}};
// Top-left corners of the 615-twip call buttons: button 0 above, buttons 1 and 2 below it to the
// left and right.
constexpr std::array<QPoint, 3> kCallButtons{{{1440, 3720}, {1080, 4440}, {1800, 4440}}};
constexpr int kIconTwips = 615;

// The label scales its pixmap to its own size and lets clicks pass through to whatever lies
// beneath.
QLabel* makeImage(QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setScaledContents(true);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

QRect pixels(int left, int top, int width, int height) {
    using platform::twipsToPixels;
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QPoint pixels(int x, int y) {
    return {platform::twipsToPixels(x), platform::twipsToPixels(y)};
}

} // namespace

// KaraokeTimer is enabled only by followSong, so slot tracking starts only when the song does.
KaraokeGame::KaraokeGame()
    : lblsetumei(new QLabel(this)), Command2(new QPushButton(QStringLiteral("N E X T"), this)),
      lbltensuu(new QLabel(QStringLiteral("000"), this)),
      KaraokeTimer(new GameTimer(this, 50, false)),
      m_background(ui::builtInPicture(QStringLiteral("karaoke_back"), QSize(480, 360))) {
    setWindowTitle(QStringLiteral("Quorvin : れっつ!からおけ!! ゲーム"));
    setClientSizeTwips(kWidthTwips, kHeightTwips);
    // Each call button and its Image2 label share one icon, and showHints later copies the pixmap
    // from that label.
    for (int i = 0; i < 3; ++i) {
        const QPixmap icon = ui::builtInPicture(QString::fromLatin1(kCalls[i].icon), QSize(40, 40));
        Command1[i] = new QPushButton(this);
        Command1[i]->setIcon(icon);
        Command1[i]->setIconSize(QSize(40, 40));
        Command1[i]->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, so each button reports its own index to Command1_Click.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Image2[i] = makeImage(this);
        Image2[i]->setPixmap(icon);
    }
    for (QLabel*& frame : Image1)
        frame = makeImage(this);

    minigames::styleRulesLabel(*lblsetumei);
    lbltensuu->setFont(ui::gameFont(72));
    lbltensuu->setAlignment(Qt::AlignCenter);
    ui::setColours(*lbltensuu, QColor(255, 255, 192), Qt::red);
    lbltensuu->hide();
    Command2->setAutoDefault(true);
    Command2->hide();

    placeControls();
    connect(Command2, &QPushButton::clicked, this, &KaraokeGame::Command2_Click);
    connect(KaraokeTimer, &QTimer::timeout, this, &KaraokeGame::KaraokeTimer_Timer);
}

void KaraokeGame::placeControls() {
    placeTwips(*lblsetumei, 480, 240, 6375, 3015);
    placeTwips(*Command2, 5760, 3480, 1215, 495);
    for (int i = 0; i < 3; ++i) {
        placeTwips(*Command1[i], kCallButtons[i].x(), kCallButtons[i].y(), kIconTwips, kIconTwips);
        // At a top of 5520 these labels lie below the 5370-twip client height. They hold the icon
        // pixmaps that showHints copies into the hint frames.
        placeTwips(*Image2[i], 480 + i * 720, 5520, kIconTwips, kIconTwips);
    }
    for (int i = 0; i < 5; ++i) {
        const Rect& frame = kHintFrames[i];
        placeTwips(*Image1[i], frame.left, frame.top, frame.width, frame.height);
    }
    placeTwips(*lbltensuu, 1920, 2040, 3375, 1455);
}

// The sound plays even while the rules are up, which lets the player try the buttons. recordCall
// ignores KaraokeMark 0, so a click before the timer's first tick records nothing.
void KaraokeGame::Command1_Click(int Index) {
    TR_WAV::PlayWave(QString::fromLatin1(kCalls[Index].wave));
    if (QVN::KaraokeActive != 0)
        karaoke::recordCall(QVN::KaraokeInput, QVN::KaraokeMark, Index);
}

void KaraokeGame::Command2_Click() {
    QVN::MessageAdvanced = QVN::kTrue;
}

// The song position is read once, so slot and mark always agree. For example, 13 sixteenths gives
// slot 3 and mark 4.
void KaraokeGame::KaraokeTimer_Timer() {
    const karaoke::BeatSlots now = karaoke::slotsAt(TR_Midi::GetMidiPosition());
    QVN::KaraokeSlot = static_cast<QVN::Int16>(now.slot);
    QVN::KaraokeMark = static_cast<QVN::Int16>(now.mark);
}

void KaraokeGame::showRules(const QStringList& lines) {
    minigames::showRules(*lblsetumei, lines);
    showNext();
}

void KaraokeGame::hideRules() {
    lblsetumei->hide();
    Command2->hide();
}

void KaraokeGame::followSong() {
    KaraokeTimer->setIntervalMs(50);
    KaraokeTimer->setEnabled(true);
}

// Frame i shows the call for slot + i. For example, with slot 10, a '2' at slot 11 puts the
// tambourine icon in the highlighted frame; codes 1 to 3 pick Image2[code - 1], and 0 clears the
// frame.
void KaraokeGame::showHints(const QString& pattern, int slot) {
    for (int i = 0; i < 5; ++i) {
        const int call = karaoke::callAt(pattern, slot + i);
        if (call == 0)
            Image1[i]->clear();
        else
            Image1[i]->setPixmap(Image2[call - 1]->pixmap());
    }
}

void KaraokeGame::showScore(const QString& text) {
    lbltensuu->setText(text);
    lbltensuu->show();
    lbltensuu->raise();
}

// The button gets the focus, so Return, through autoDefault, advances the game.
void KaraokeGame::showNext() {
    Command2->show();
    Command2->raise();
    Command2->setFocus();
}

// The background is stretched over the whole client area. The frame, the line and the arrow are
// then painted over it, beneath the child widgets.
void KaraokeGame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
    // The green frame round the call buttons and the line that sets the hints apart.
    painter.setPen(QPen(QColor(0, 160, 0), 2));
    painter.drawRect(pixels(720, 3600, 2055, 1575));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(pixels(3480, 3240), pixels(3480, 5400));
    // The highlighted frame of the next call and the yellow arrow pointing up at it.
    painter.setPen(QPen(QColor(255, 64, 64), 2));
    // The half-transparent white fill, with alpha 160, lightens the area behind frame 1.
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawRect(pixels(4500, 3930, 705, 735));
    painter.setPen(QPen(Qt::yellow, 3, Qt::SolidLine, Qt::RoundCap));
    // The tip sits 135 twips below the highlight's bottom edge at 4665. The shaft runs down to
    // 5280, and the barbs end 120 twips to either side at 4960.
    const QPoint tip = pixels(4845, 4800);
    painter.drawLine(tip, pixels(4845, 5280));
    painter.drawLine(tip, pixels(4725, 4960));
    painter.drawLine(tip, pixels(4965, 4960));
}
