#include "ui/MainMessage.h"

#include "state/GameState.h"
#include "ui/Backlog.h"
#include "ui/ClickableLabel.h"
#include "ui/GameFont.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>

namespace {

const QColor kMessageGrey(0xE0, 0xE0, 0xE0);

} // namespace

MainMessage::MainMessage() {
    setWindowTitle(QStringLiteral("Quorvin"));
    // A tool window belongs to the stage above it: task lists show the stage alone, and the
    // window manager keeps the text over the stage.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setClientSizeTwips(7305, 1500);
    setBackColor(kMessageGrey);
    setFont(ui::gameFont(11.25));

    Label1 = new ClickableLabel(this);
    // Lines carry the names the player typed: never read them as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(*Label1, 120, 50, 7095, 1335);
    connect(Label1, &ClickableLabel::clicked, this, &MainMessage::Label1_Click);

    Label2 = new QLabel(QStringLiteral("[▼]"), this);
    placeTwips(*Label2, 6840, 1200, 375, 255);

    const std::array<int, 3> buttonTops{120, 540, 960};
    for (int index = 0; index < 3; ++index) {
        QPushButton* button = new QPushButton(this);
        placeTwips(*button, 120, buttonTops[index], 7095, 375);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, index] { cmdSentakusi_Click(index); });
        cmdSentakusi[index] = button;
    }
}

void MainMessage::followStage(QWidget& stage) {
    // The tie is between native windows; creating them before the first show changes nothing.
    winId();
    stage.winId();
    QWindow* window = windowHandle();
    if (window->transientParent() == stage.windowHandle())
        return;
    window->setTransientParent(stage.windowHandle());
    // The window system reads the tie when the window is mapped.
    if (isVisible()) {
        hide();
        show();
    }
}

void MainMessage::Label1_Click() {
    QVN::MessageAdvanced = QVN::kTrue;
}

void MainMessage::Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    if (shift & Qt::ControlModifier)
        QVN::SkipTalk = true;
    if (keyCode > 0)
        QVN::MessageAdvanced = QVN::kTrue;
}

void MainMessage::cmdSentakusi_Click(int Index) {
    QVN::ChoiceResult = static_cast<QVN::Int16>(Index + 1);
    for (QPushButton* button : cmdSentakusi)
        button->hide();
}

void MainMessage::Form_QueryUnload(bool&) {
    // Without its text the story cannot go on: a close asked by the system ends the game as
    // closing the stage does.
    endOnPlayerClose();
}

void MainMessage::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Where Ctrl repeats, its repeats would race through the lines: a held Ctrl is paced by the
    // keyboard state instead (ui/HeldCtrl.h).
    if (event->key() == Qt::Key_Control && event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_PageUp) {
        ui::openBacklog(*this);
        return;
    }
    Qt::KeyboardModifiers shift = event->modifiers();
    // Pressing Ctrl itself reports the modifier on some systems and not on others.
    if (event->key() == Qt::Key_Control)
        shift |= Qt::ControlModifier;
    const int keyCode = event->key() == Qt::Key_unknown ? 0 : event->key();
    Form_KeyDown(keyCode, shift);
}

void MainMessage::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() > 0)
        ui::openBacklog(*this);
    event->accept();
}
