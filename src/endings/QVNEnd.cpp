/*
 * Builds the staff-roll window, laid out in twips, and drives the roll with two clocks. Timer1
 * ticks every 50 ms; each tick lowers the logical sheet top by 11 twips, and set tick counts
 * change the panel picture. rollScrolledAway reads that logical top. The glide timer places what
 * Frame1 draws from the time elapsed on m_rollClock, so the visible motion stays smooth despite
 * timer jitter.
 */
#include "endings/QVNEnd.h"

#include "endings/EndingScenes.h"
#include "platform/Pacing.h"
#include "platform/Screen.h"
#include "sound/TR_Midi.h"
#include "ui/Colours.h"
#include "ui/GameFont.h"

#include <cmath>

namespace {

constexpr int kSheetHeightTwips = 9800;
constexpr int kSheetWidthTwips = 3255;
constexpr int kSheetLeftTwips = 120;
constexpr int kFrameHeightTwips = 3615;
// 11 twips every 50 milliseconds: about 220 twips a second.
constexpr int kSheetStepTwips = 11;
constexpr int kTimerIntervalMs = 50;
// Timer1's step expressed as logical pixels per millisecond, so glide keeps the same average speed
// as the ticks.
constexpr double kSheetPixelsPerMs =
    double(kSheetStepTwips) / kTimerIntervalMs / platform::kTwipsPerPixel;

void paintBlack(QWidget& widget) {
    ui::setColours(widget, Qt::black, Qt::white);
}

} // namespace

QVNEnd::QVNEnd()
    : Picture1(this), Image1(&Picture1), Label2(this), Frame1(this), Picture2(&Frame1),
      Label1(&Picture2), Timer1(this, 0, false) {
    setWindowTitle(QStringLiteral("Quorvin　エンディング"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFont(ui::gameFont(9));
    paintBlack(*this);
    setClientSizeTwips(6420, 4425);

    placeTwips(Picture1, 120, 120, 2535, 4215);
    paintBlack(Picture1);

    Label2.setText(QStringLiteral("Quorvin スタッフ"));
    Label2.setFont(ui::gameFont(12, true));
    Label2.setStyleSheet(QStringLiteral("color: yellow;"));
    Label2.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    placeTwips(Label2, 2760, 240, 3495, 255);

    placeTwips(Frame1, 2760, 600, 3495, kFrameHeightTwips);
    paintBlack(Frame1);
    paintBlack(Picture2);
    Label1.setTextFormat(Qt::PlainText);
    Label1.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1.setStyleSheet(QStringLiteral("color: white;"));

    Picture2.hide();
    m_glideTimer.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &QVNEnd::Timer1_Timer);
    connect(&m_glideTimer, &QTimer::timeout, this, &QVNEnd::glide);
}

void QVNEnd::Form_Load() {
    RollTicks = 0;
}

void QVNEnd::Form_QueryUnload(bool& cancel) {
    cancel = false;
    stopRoll();
}

void QVNEnd::stopRoll() {
    m_glideTimer.stop();
    TR_Midi::CloseMidi();
    QVN::MessageAdvanced = QVN::kTrue;
}

void QVNEnd::prepareRoll(const QString& rollText) {
    // The sheet starts with its top at the frame's bottom edge, so the credits rise into view from
    // below.
    m_sheetTopTwips = kFrameHeightTwips;
    placeSheet();
    placeTwips(Label1, 0, 0, kSheetWidthTwips, kSheetHeightTwips);
    Label1.setText(rollText);
    // setSheet reads Label1's size, text and font, so it has to follow the placing and setText
    // above.
    Frame1.setSheet(Label1);
    showScenePicture(QStringLiteral("tegami"), -4200, -700);
    Timer1.setIntervalMs(kTimerIntervalMs);
    Timer1.setEnabled(true);
    // A repaint each time the sheet has moved one device pixel: even steps at any scale.
    const double msPerDevicePixel = 1.0 / (kSheetPixelsPerMs * devicePixelRatioF());
    // The interval grows with the pace scale, because glide divides its clock by that scale; it is
    // rounded to whole milliseconds and never below 1.
    m_glideTimer.start(std::max(1, int(std::lround(msPerDevicePixel * platform::paceScale()))));
    m_rollClock.start();
    glide();
}

void QVNEnd::glide() {
    // Each call derives the top from the total elapsed time, so late timer calls never add up to
    // drift.
    const double elapsedMs = double(m_rollClock.elapsed()) / platform::paceScale();
    Frame1.setSheetTop(double(kFrameHeightTwips) / platform::kTwipsPerPixel -
                       kSheetPixelsPerMs * elapsedMs);
}

bool QVNEnd::rollScrolledAway() const {
    // Falling from 3615 to past -9800 at 11 twips a tick takes (3615 + 9800) / 11, rounded up, =
    // 1220 ticks, about 61 s at 50 ms a tick.
    return m_sheetTopTwips <= -kSheetHeightTwips;
}

void QVNEnd::showScenePicture(const QString& key, int leftTwips, int topTwips) {
    // Not stretched: the image takes the picture's own size and the panel clips it.
    Image1.loadPicture(key);
    Image1.moveTwips(leftTwips, topTwips);
}

void QVNEnd::Timer1_Timer() {
    m_sheetTopTwips -= kSheetStepTwips;
    // The value is read before the increment, so tick 299 is the 300th call, 15 s into the roll at
    // 50 ms a tick.
    const QVN::Int16 tick = RollTicks;
    RollTicks = static_cast<QVN::Int16>(RollTicks + 1);
    if (tick == 299) {
        showScenePicture(QStringLiteral("jimusitu"), -500, -450);
    } else if (tick == 599) {
        showScenePicture(QStringLiteral("okujo1"), -4000, -500);
    } else if (tick == 899) {
        if (const auto scene = QVN::endingSceneOf(QVN::EndingHeroine))
            showScenePicture(scene->picture, scene->rollLeftTwips, scene->rollTopTwips);
    }
}

void QVNEnd::placeSheet() {
    placeTwips(Picture2, kSheetLeftTwips, m_sheetTopTwips, kSheetWidthTwips, kSheetHeightTwips);
}
