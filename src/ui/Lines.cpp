#include "ui/Lines.h"

#include "platform/Pacing.h"
#include "state/PlayerOptions.h"
#include "ui/Backlog.h"
#include "ui/ClickableLabel.h"
#include "ui/HeldCtrl.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/PlayerWaits.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace QVN {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

MainMessage& messageWindow() {
    return SharedForm<MainMessage>::get();
}

// With auto-forward on, a fully shown line goes on by itself after the chosen time, unless the
// player is reading back earlier lines then: the time starts again when the backlog closes.
class AutoForward {
public:
    AutoForward() {
        const int seconds = currentOptions().autoForwardSeconds;
        if (seconds <= 0)
            return;
        m_timer.setSingleShot(true);
        m_timer.setInterval(platform::timerInterval(seconds * 1000));
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (ui::backlogOpen())
                m_timer.start();
            else
                MessageAdvanced = kTrue;
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Clicks and keys handled before the reset count for nothing.
void waitForPlayer() {
    MessageAdvanced = kFalse;
    messageWindow().setWaiting(MainMessage::Waiting::Line);
    ui::recordLine(messageWindow().Label1->text());
    const AutoForward autoForward;
    const ui::HeldCtrlSkip heldCtrl;
    platform::waitUntil([&heldCtrl] {
        return (MessageAdvanced != kFalse || heldCtrl.advances()) && !ui::backlogOpen();
    });
    if (SharedForm<MainMessage>::isLoaded())
        messageWindow().setWaiting(MainMessage::Waiting::Nothing);
}

void setMouthVisible(bool visible) {
    if (SharedForm<MainPicture>::isLoaded())
        SharedForm<MainPicture>::get().Face[2]->setVisible(visible);
}

// One open-and-closed mouth cycle per five characters, and one more, never more than a long
// line of the story gets (a pasted name of thousands of characters cannot hold the story); a
// fast pace halves each phase, an instant one shows the line whole at once. Ctrl stops it after
// the running cycle; a player skipping with Ctrl held sees no mouth at all.
void animateMouth(qsizetype characters) {
    const TextPace pace = currentOptions().textPace;
    if (pace == TextPace::Instant)
        return;
    const int divisor = pace == TextPace::Fast ? 2 : 1;
    constexpr qsizetype kMostCycles = 60;
    const qsizetype cycles = std::min(characters / 5, kMostCycles);
    for (qsizetype cycle = 0; cycle <= cycles && !ui::skippingHeld(); ++cycle) {
        setMouthVisible(true);
        platform::Sleep(100 / divisor);
        platform::doEvents();
        setMouthVisible(false);
        platform::Sleep(120 / divisor);
        platform::doEvents();
        if (SkipTalk || ui::ctrlHeld())
            break;
    }
}

} // namespace

QString spokenLine(const QString& speaker, const QString& text) {
    return QStringLiteral("【") + speaker + QStringLiteral("】") + kLineBreak +
           QStringLiteral("「") + text + QStringLiteral("」");
}

void ShowNarration(const QString& text) {
    messageWindow().Label2->show();
    MessageAdvanced = kFalse;
    messageWindow().Label1->setText(text);
    waitForPlayer();
}

void ShowSpeech(const QString& speaker, const QString& text) {
    MainMessage& message = messageWindow();
    SkipTalk = false;
    message.Label2->hide();
    message.Label1->setText(spokenLine(speaker, text));
    animateMouth(text.size());
    messageWindow().Label2->show();
    waitForPlayer();
}

void showSpokenLine(const QString& speaker, const QString& text) {
    MainMessage& message = messageWindow();
    message.Label2->show();
    message.Label1->setText(spokenLine(speaker, text));
    waitForPlayer();
}

void ShowPlayerLine(const QString& text) {
    showSpokenLine(PlayerGivenName, text);
}

void AskChoice(const QString& caption1, const QString& caption2, const QString& caption3) {
    MainMessage& message = messageWindow();
    message.Label2->hide();
    const std::array<QString, 3> captions{caption1, caption2, caption3};
    for (int index = 0; index < 3; ++index)
        message.cmdSentakusi[index]->setText(captions[index]);
    message.cmdSentakusi[0]->show();
    message.cmdSentakusi[1]->show();
    message.cmdSentakusi[2]->setVisible(!caption3.isEmpty());
    message.Label1->setText(QString());
    message.setWaiting(MainMessage::Waiting::Choice);
    ui::waitForFlag(ChoiceResult);
    if (SharedForm<MainMessage>::isLoaded())
        messageWindow().setWaiting(MainMessage::Waiting::Nothing);
}

} // namespace QVN
