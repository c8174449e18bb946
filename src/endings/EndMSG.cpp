/*
 * Builds the completion summary window: a title, a grey progress line, a frame holding a 4 by 2
 * grid of heroine portraits, a decoration, and OK, Hint and Present buttons. Form_Load reads the
 * seen endings from the settings store, blanks the portraits of uncleared heroines and records a
 * mark per heroine. A Ctrl+click on a cleared portrait sets ReplayHeroine, and OK sets
 * MessageAdvanced; these are the two values the summary loop waits on.
 */
#include "endings/EndMSG.h"

#include "endings/SummaryTexts.h"
#include "state/SettingsKeys.h"
#include "ui/BuiltInPictures.h"
#include "ui/Colours.h"
#include "ui/GameFont.h"
#include "ui/Placement.h"

#include <QMessageBox>
#include <QMouseEvent>

namespace {

constexpr int kPortraitTwips = 1020;
// Portrait i goes to column i % 4 and row i / 4; portrait 5, for example, sits at left 1560, top
// 1920.
constexpr std::array<int, 4> kPortraitLeftTwips{480, 1560, 2640, 3720};
constexpr std::array<int, 2> kPortraitTopTwips{840, 1920};
const QSize kPortraitSize(64, 64);

void showInformation(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
    // Plain text, so the hint texts show exactly as written.
    box.setTextFormat(Qt::PlainText);
    // Wide enough that the long hint lines keep to one line each.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 560px; }"));
    box.exec();
}

// Heroine numbers start at 1, so portrait index 0 loads the picture whose name ends in 1.
QString portraitName(int heroine) {
    return QStringLiteral("endmsg_portrait") + QString::number(heroine);
}

} // namespace

void PortraitImage::mouseReleaseEvent(QMouseEvent* event) {
    // The signal carries the button and modifiers, then the base handler still runs.
    emit mouseUp(event->button(), event->modifiers());
    QLabel::mouseReleaseEvent(event);
}

EndMSG::EndMSG()
    : Label1(this), Label2(this), Shape1(this), Image2(this), Command1(this), Command2(this),
      Command3(this) {
    setWindowTitle(QStringLiteral("Quorvin   - お疲れ様でした。"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFont(ui::gameFont(9));
    ui::setColours(*this, Qt::black, Qt::white);
    setClientSizeTwips(6630, 3735);

    Label1.setText(QStringLiteral("あなたの業務進捗度(クリア状況)"));
    Label1.setFont(ui::gameFont(9, true));
    placeTwips(Label1, 240, 120, 4695, 255);

    Label2.setFont(ui::gameFont(11.25, true));
    Label2.setAlignment(Qt::AlignCenter);
    Label2.setStyleSheet(QStringLiteral("background-color: #E0E0E0; color: blue;"));
    // Tall enough for its bold line, and wholly above the frame below it.
    placeTwips(Label2, 1200, 390, 2895, 315);

    Shape1.setFrameShape(QFrame::Box);
    Shape1.setStyleSheet(QStringLiteral("color: #A0A0A0;"));
    placeTwips(Shape1, 240, 735, 4695, 2400);

    for (int i = 0; i < static_cast<int>(Image1.size()); ++i) {
        PortraitImage& portrait = Image1[static_cast<std::size_t>(i)];
        portrait.setParent(this);
        portrait.setScaledContents(true);
        // Every portrait gets its picture here; Form_Load later clears the ones not yet cleared.
        portrait.setPixmap(ui::builtInPicture(portraitName(i + 1), kPortraitSize));
        placeTwips(portrait, kPortraitLeftTwips[static_cast<std::size_t>(i % 4)],
                   kPortraitTopTwips[static_cast<std::size_t>(i / 4)], kPortraitTwips,
                   kPortraitTwips);
        connect(&portrait, &PortraitImage::mouseUp, this,
                [this, i](Qt::MouseButton button, Qt::KeyboardModifiers shift) {
                    Image1_MouseUp(i, button, shift);
                });
    }

    Image2.setPixmap(ui::builtInPicture(QStringLiteral("endmsg_decoration"), QSize(100, 200)));
    placeTwips(Image2, 5040, 600, 1500, 3000);

    Command1.setText(QStringLiteral("O K"));
    placeTwips(Command1, 240, 3240, 2055, 375);
    Command2.setText(QStringLiteral("H i n t"));
    placeTwips(Command2, 3960, 3240, 975, 375);
    Command3.setText(QStringLiteral("Present"));
    // Present starts disabled; only Form_Load enables it, once every ending is seen.
    Command3.setEnabled(false);
    placeTwips(Command3, 2880, 3240, 975, 375);

    connect(&Command1, &QPushButton::clicked, this, &EndMSG::Command1_Click);
    connect(&Command2, &QPushButton::clicked, this, &EndMSG::Command2_Click);
    connect(&Command3, &QPushButton::clicked, this, &EndMSG::Command3_Click);
}

void EndMSG::Form_Load() {
    QVN::CentreWindow(*this);
    // The seen endings are stored under the FormSize key and decoded by seenEndings.
    const int seen = QVN::seenEndings(QVN::readKey(QVN::Key::FormSize));
    int count = 0;
    for (int i = 0; i < QVN::kHeroineCount; ++i) {
        const bool cleared = QVN::endingSeen(seen, i + 1);
        // The mark decides whether a Ctrl+click on this portrait may start a replay.
        ClearedMark[static_cast<std::size_t>(i)] = cleared ? 1 : 0;
        if (cleared)
            ++count;
        else
            Image1[static_cast<std::size_t>(i)].clear();
    }
    // count > kHeroineCount - 1 holds only when count equals kHeroineCount, that is, when every
    // heroine's ending is seen.
    if (count > QVN::kHeroineCount - 1)
        Command3.setEnabled(true);
    Label2.setText(QVN::summaryProgress(count));
}

void EndMSG::Form_QueryUnload(bool& /*cancel*/) {
    // Closing the summary ends the program through endOnPlayerClose; the cancel flag is left
    // untouched.
    endOnPlayerClose();
}

void EndMSG::Command1_Click() {
    QVN::MessageAdvanced = QVN::kTrue;
}

void EndMSG::Command2_Click() {
    showInformation(this, QVN::kHintCaption, QVN::hintText());
}

void EndMSG::Command3_Click() {
    showInformation(this, QVN::kAllClearCaption, QVN::allClearText());
}

void EndMSG::Image1_MouseUp(int Index, Qt::MouseButton /*Button*/, Qt::KeyboardModifiers Shift) {
    // Any mouse button counts, as long as Ctrl is held over a cleared portrait; index 0 asks for
    // heroine 1, index 7 for heroine 8.
    if (ClearedMark[static_cast<std::size_t>(Index)] == 1 && Shift.testFlag(Qt::ControlModifier))
        ReplayHeroine = static_cast<QVN::Int16>(Index + 1);
}
