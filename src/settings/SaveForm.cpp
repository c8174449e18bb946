/*
 * Builds and runs the time-card save prompt. The constructor lays out the question, four picture
 * controls, the stamp, two buttons and a 2200 ms timer. Form_Load switches the music to the
 * time-card piece and shows the resting frame. Each timer tick swaps control 0's picture by
 * copying it from one of the hidden controls. A click sets the shared SaveAccepted flag only for
 * the accept button, then unloads the shared form; SavePoint reads that flag afterwards.
 */
#include "settings/SaveForm.h"

#include "platform/Random.h"
#include "sound/TR_Midi.h"
#include "ui/BuiltInPictures.h"
#include "ui/GameFont.h"
#include "ui/GameTimer.h"
#include "ui/ImageControl.h"
#include "ui/Placement.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kCardPink(0xFF, 0xEE, 0xFF);
const QColor kCardInk(0xB0, 0x60, 0x90);
const QSize kFramePixels(120, 120);

} // namespace

SaveForm::SaveForm() {
    setWindowTitle(QStringLiteral("Quorvin SaveForm"));
    setClientSizeTwips(3075, 2295);
    setBackColor(kCardPink);
    setFont(ui::gameFont(9));

    Label1 = new QLabel(QStringLiteral("ここまでのお仕事を、記録しましょう?"), this);
    Label1->setFont(ui::gameFont(9, true));
    placeTwips(*Label1, 0, 0, 3135, 255);

    // Pictures first: the buttons overlap the frame's right edge and stay on top.
    const std::array<QString, 4> frames{QString(), QStringLiteral("timecard_rest"),
                                        QStringLiteral("timecard_alternate"),
                                        QStringLiteral("timecard_rare")};
    // Control 0 is the only one placed and has no picture of its own; controls 1 to 3 are loaded
    // and hidden so that showFrame can copy from them.
    for (int index = 0; index < 4; ++index) {
        Image1[index] = new ImageControl(this);
        if (index > 0) {
            Image1[index]->setPicture(ui::builtInPicture(frames[index], kFramePixels));
            Image1[index]->hide();
        }
    }
    Image1[0]->moveTwips(120, 240);

    // The card's stamp, under the buttons.
    MailIDCT = new ImageControl(this);
    MailIDCT->setPicture(ui::builtInPicture(QStringLiteral("timecard_stamp"), QSize(80, 48)));
    MailIDCT->moveTwips(1860, 1320);

    const std::array<QString, 2> captions{QStringLiteral("しましょう。"),
                                          QStringLiteral("しないよ。")};
    for (int index = 0; index < 2; ++index) {
        QPushButton* button = new QPushButton(captions[index], this);
        placeTwips(*button, 1800, 360 + index * 480, 1215, 375);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        Command1[index] = button;
    }

    Timer1 = new GameTimer(this, 2200);
    connect(Timer1, &QTimer::timeout, this, &SaveForm::Timer1_Timer);
}

void SaveForm::Form_Load() {
    // The running piece is closed before CurrentMidi names the time-card piece and KeepMidiPlaying
    // is called.
    TR_Midi::CloseMidi();
    QVN::CurrentMidi = QStringLiteral("TimeCard.mid");
    TR_Midi::KeepMidiPlaying();
    QVN::LayoutWindows(*this);
    showFrame(1);
}

void SaveForm::Form_QueryUnload(bool& cancel) {
    // The close box declines: the window closes and nothing is stored.
    cancel = false;
}

void SaveForm::Timer1_Timer() {
    const QVN::Int16 oldPhase = m_framePhase;
    // The phase toggles on each tick. From 0 it becomes kTrue and frame 1 shows. From any other
    // value it becomes kFalse and frame 2 shows, replaced by frame 3 when Rnd returns below 0.2.
    m_framePhase = oldPhase == 0 ? QVN::kTrue : QVN::kFalse;
    if (oldPhase == 0) {
        showFrame(1);
    } else {
        showFrame(2);
        if (platform::Rnd() < 0.2)
            showFrame(3);
    }
    // Called on every tick, while the prompt waits, as Form_Load did after naming the piece.
    TR_Midi::KeepMidiPlaying();
}

void SaveForm::Command1_Click(int Index) {
    // Button 1 leaves SaveAccepted as the caller set it; SavePoint clears it to kFalse before
    // showing this form.
    if (Index == 0)
        QVN::SaveAccepted = QVN::kTrue;
    SharedForm<SaveForm>::Unload();
}

void SaveForm::showFrame(int frame) {
    // frame must be 1 to 3; frame 0 would copy control 0's picture onto itself.
    Image1[0]->setPicture(Image1[frame]->picture());
}

void SaveForm::paintEvent(QPaintEvent*) {
    // The card's printed rules: an outer border and the line under the question.
    QPainter painter(this);
    painter.setPen(QPen(kCardInk, 1));
    // Shrunk by one pixel so the right and bottom edges of the one-pixel border fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawLine(0, 16, width() - 1, 16);
}
