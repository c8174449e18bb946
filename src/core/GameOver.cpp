#include "core/GameOver.h"

#include "boardgame/BoardGame.h"
#include "core/GOverform.h"
#include "platform/Pacing.h"
#include "platform/Processes.h"
#include "platform/ProgramEnd.h"
#include "scenario/Speakers.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "ui/ClickableLabel.h"
#include "ui/ImageControl.h"
#include "ui/Lines.h"
#include "ui/MainMessage.h"
#include "ui/Placement.h"
#include "ui/PlayerWaits.h"

#include <QApplication>
#include <QPushButton>

namespace QVN {
namespace {

enum class Answer : Int16 { Undo = 1, Quit = 2 };

// The board game's window is unloaded; any other window still up leaves the screen too. The
// program ends after the game-over window whatever the player answers, so hiding is enough.
void clearTheScreen() {
    unloadWorkGame();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<GameForm*>(window) && window->isVisible())
            window->hide();
    }
}

void openGameOverWindow() {
    GOverform& gameOver = SharedForm<GOverform>::get();
    MainMessage& message = SharedForm<MainMessage>::get();
    message.Label1->setText(QString());
    message.Label2->hide();
    gameOver.show();
    message.show();
    // Placed once shown, so that the frames are part of the sizes.
    LayoutWindows(gameOver);
}

void slideBanner() {
    GOverform& gameOver = SharedForm<GOverform>::get();
    for (int topTwips = 2040; topTwips > 90; topTwips -= 50) {
        platform::pause(50);
        GameForm::placeTwips(*gameOver.Picture1, 720, topTwips, 4695, 495);
    }
}

Answer askUndoOrQuit() {
    GOverform& gameOver = SharedForm<GOverform>::get();
    MainMessage& message = SharedForm<MainMessage>::get();
    message.Label1->setText(spokenLine(
        Speaker::Konatsu,
        QStringLiteral("『今の、なし！』を選ぶと、セーブしたところからやりなおせるよ。")));
    // Only the buttons answer now; a "go on" marker would invite clicks on the text.
    message.Label2->hide();
    for (QPushButton* button : gameOver.Command1)
        button->show();
    ui::waitForFlag(AnimationPhase);
    for (QPushButton* button : gameOver.Command1)
        button->hide();
    return static_cast<Answer>(AnimationPhase);
}

void sayLastLine(const QString& line) {
    MainMessage& message = SharedForm<MainMessage>::get();
    message.activateWindow();
    message.setFocus();
    ShowPartnerLine(line);
    TR_Midi::CloseMidi();
}

// The handshake lets exactly one fresh copy in. It is written only now, after the last line
// (a close during that line ends the program without it), and taken back if nothing started.
void restartAtLastSave() {
    writeKey(Key::NXTCHK, LaunchToken);
    if (!platform::startGameExecutable(QString::fromLatin1(platform::kMainExecutableName)))
        deleteKey(Key::NXTCHK);
}

} // namespace

void GameOver() {
    TR_Midi::CloseMidi();
    TR_Midi::PlayMidi(QStringLiteral("yuutu.mid"));
    CurrentMidi.clear();
    platform::pause(1000);
    clearTheScreen();
    openGameOverWindow();
    platform::pause(1000);
    slideBanner();
    SharedForm<GOverform>::get().Image1->show();
    ShowPartnerLine(
        QStringLiteral("じゃじゃーん！　魔女っ子小夏、参上！　お仕事、間に合わなかったね……。"
                       "でも大丈夫。わたしの魔法で、今のをなかったことにしてあげる！"));
    if (askUndoOrQuit() == Answer::Undo) {
        sayLastLine(QStringLiteral("いくよー！　ちちんぷいぷい、今のはなし！　……えいっ！"));
        restartAtLastSave();
    } else {
        sayLastLine(QStringLiteral("そっか……。また会いたくなったら、いつでも呼んでね。"
                                   "おつかれさまでした！"));
    }
    platform::endProgram();
}

} // namespace QVN
