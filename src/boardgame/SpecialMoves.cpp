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
    ShowSecretary();
    ShowBoardSpeech(QStringLiteral("紗良"),
                    BossTitle + QStringLiteral("、本日の予定をお知らせいたします。"));
    ShowBoardSpeech(BossTitle, QStringLiteral("う…うん、紗良くん、手早く頼むよ。"));
}

// What the friend, the partner or the player says about the move, after its announcement.
void sayAboutMove(Int16 code) {
    switch (code) {
    case 32:
        partnerSays(QStringLiteral("わ～い、臨時ボーナスだぁ！やる気出る～！"));
        break;
    case 51:
        playerSays(QStringLiteral("おおっ！なんだか効率よく仕事ができるぞ！"));
        break;
    case 52:
        playerSays(QStringLiteral("おおっ！人件費節減の折、助かるぞ！"));
        break;
    case 61:
        playerSays(QStringLiteral("おおっ！力がついたぞ！バッチリだ！"));
        break;
    case 62:
        partnerSays(QStringLiteral("わ～い、バッチリ、わかったよ！"));
        break;
    case 71:
        secretaryEnters();
        break;
    default:
        break;
    }
}

} // namespace

// The friend announces the move, then it acts at once or stands for the rest of the game. A
// code that names no move does nothing.
void CarryOutMove(Int16 code) {
    if (!IsMoveCode(code))
        return;
    ShowBoardSpeech(FriendOf(static_cast<Int16>(code / 10)).speaker, MoveOf(code).announcement);
    sayAboutMove(code);
    ApplyMoveEffect(code);
    if (code == 11)
        PlaceBoss(BossX, BossY);
    if (code == 31)
        PlacePlayer(PlayerX, PlayerY);
    if (code == 21)
        ShredderSweep();
    if (code == 22)
        FaxSweep();
}

} // namespace QVN
