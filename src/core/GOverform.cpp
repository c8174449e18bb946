/*
 * Builds the game-over window on a black stage: a banner box holding the yellow "Game Over ..."
 * text, a hidden witch picture and two hidden answer buttons. The game-over procedure slides the
 * banner box, shows the picture and buttons, then waits for a click to set the shared animation
 * phase, which it reads back as the answer.
 */
#include "core/GOverform.h"

#include "state/GameState.h"
#include "ui/BuiltInPictures.h"
#include "ui/GameFont.h"
#include "ui/ImageControl.h"

#include <QLabel>
#include <QPushButton>

GOverform::GOverform() {
    setWindowTitle(QStringLiteral("Quorvin"));
    setClientSizeTwips(5940, 4260);
    setBackColor(Qt::black);
    setFont(ui::gameFont(9));

    // The text label is a child of this box, so moving the box alone carries the text; the box
    // starts at top 2040 twips, where the banner slide begins.
    Picture1 = new QWidget(this);
    placeTwips(*Picture1, 720, 2040, 4695, 495);
    Label1 = new QLabel(QStringLiteral("Game Over ..."), Picture1);
    Label1->setFont(ui::gameFont(18, true));
    Label1->setAlignment(Qt::AlignCenter);
    QPalette yellow = Label1->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    Label1->setPalette(yellow);
    placeTwips(*Label1, 720, 0, 3255, 495);

    // The witch stands between the two answers, under the banner's resting place.
    Image1 = new ImageControl(this);
    Image1->setPicture(ui::builtInPicture(QStringLiteral("witch"), QSize(100, 200)));
    Image1->moveTwips(2220, 870);
    Image1->hide();

    const std::array<QString, 2> captions{QStringLiteral("今の、なし！"), QStringLiteral("やめる")};
    const std::array<int, 2> lefts{360, 4080};
    for (int index = 0; index < 2; ++index) {
        QPushButton* button = new QPushButton(captions[index], this);
        placeTwips(*button, lefts[index], 3240, 1455, 495);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        Command1[index] = button;
    }
}

void GOverform::Command1_Click(int Index) {
    // Index 0 gives 1 (undo) and index 1 gives 2 (quit); the wait in the game-over procedure ends
    // once this value is nonzero.
    QVN::AnimationPhase = static_cast<QVN::Int16>(Index + 1);
}

void GOverform::Form_QueryUnload(bool&) {
    // Closing the window is the player's way out: quit, with nothing stored.
    endOnPlayerClose();
}
