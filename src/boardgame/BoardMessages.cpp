/*
 * Writes the board window's message area and its turn panel. ShowBoardPrompt only sets the text.
 * ShowBoardMessage shows the arrow and key hint and blocks in ui::waitForFlag on MessageAdvanced,
 * then hides them and clears the text. ShowBoardSpeech sends a speaker's line through the same
 * wait. ShowTurnOwner takes the face picture by index, and the role and name from turnOwner.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"

#include "ui/Lines.h"
#include "ui/PlayerWaits.h"

namespace QVN {
namespace {

struct TurnOwner {
    QString role;
    QString name;
};

// Rebuilt at each call, so the boss's row always carries the current title.
TurnOwner turnOwner(Int16 index) {
    switch (index) {
    case 0:
        return {QStringLiteral("---"), PlayerFamilyName + PlayerGivenName};
    case 1:
        return {QStringLiteral("同僚"), QStringLiteral("春日 小夏")};
    case 2:
        return {QStringLiteral("上司"), QStringLiteral("（") + BossTitle + QStringLiteral("）")};
    default:
        // Index 3 and above name a friend, with index 3 asking friendOf for friend 1.
        const Friend& friendOfIndex = friendOf(static_cast<Int16>(index - 2));
        return {friendOfIndex.section, friendOfIndex.fullName};
    }
}

} // namespace

void ShowBoardPrompt(const QString& text) {
    workGameWindow().Label3->setText(text);
}

void ShowBoardMessage(const QString& text) {
    WorkGame& window = workGameWindow();
    window.Label3->setText(text);
    window.lblYajirusi->show();
    window.lblKeyHint->show();
    // The message stays on screen, and this call does not return, until MessageAdvanced is set.
    ui::waitForFlag(MessageAdvanced);
    window.lblYajirusi->hide();
    window.lblKeyHint->hide();
    window.Label3->setText(QString());
}

void ShowBoardSpeech(const QString& speaker, const QString& text) {
    ShowBoardMessage(spokenLine(speaker, text));
}

void ShowTurnOwner(Int16 index) {
    WorkGame& window = workGameWindow();
    const TurnOwner owner = turnOwner(index);
    window.MainFace->setPixmap(window.Face.at(static_cast<std::size_t>(index))->pixmap());
    window.lblWho[0]->setText(owner.role);
    window.lblWho[1]->setText(owner.name);
}

} // namespace QVN
