#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"

namespace QVN {
namespace {

void playerSays(const QString& text) {
    ShowBoardSpeech(PlayerGivenName, text);
}

void partnerSays(const QString& text) {
    ShowBoardSpeech(QStringLiteral("小夏"), text);
}

void secretaryEnters() {
    showSecretary();
    ShowBoardSpeech(QStringLiteral("紗良"),
                    BossTitle + QStringLiteral("、本日の予定をお知らせいたします。"));
    ShowBoardSpeech(BossTitle, QStringLiteral("う…うん、紗良くん、手早く頼むよ。"));
}

// What the friend, the partner or the player says about the move, after its announcement.
void sayAboutMove(Int16 code) {
    switch (code) {
    case kMovePartnerPlusTwo:
        partnerSays(QStringLiteral("わ～い、臨時ボーナスだぁ！やる気出る～！"));
        break;
    case kMovePlayerPlusOne:
        playerSays(QStringLiteral("おおっ！なんだか効率よく仕事ができるぞ！"));
        break;
    case kMoveLateClosing:
        playerSays(QStringLiteral("おおっ！人件費節減の折、助かるぞ！"));
        break;
    case kMovePlayerDouble:
        playerSays(QStringLiteral("おおっ！力がついたぞ！バッチリだ！"));
        break;
    case kMovePartnerDouble:
        partnerSays(QStringLiteral("わ～い、バッチリ、わかったよ！"));
        break;
    case kMoveBossWithSecretary:
        secretaryEnters();
        break;
    default:
        break;
    }
}

} // namespace

// The friend announces the move, then it acts at once or stands for the rest of the game. A
// code that names no move does nothing.
void carryOutMove(Int16 code) {
    if (!isMoveCode(code))
        return;
    ShowBoardSpeech(friendOf(friendOfMove(code)).speaker, moveOf(code).announcement);
    sayAboutMove(code);
    applyMoveEffect(code);
    if (code == kMoveBossToPlayer)
        PlaceBoss(BossX, BossY);
    if (code == kMovePlayerToBoss)
        PlacePlayer(PlayerX, PlayerY);
    if (code == kMoveShredderSweep)
        shredderSweep();
    if (code == kMoveFaxSweep)
        faxSweep();
}

} // namespace QVN
