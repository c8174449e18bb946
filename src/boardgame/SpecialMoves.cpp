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

} // namespace

// The friend announces the move, then it acts at once or stands for the rest of the game.
void CarryOutMove(Int16 code) {
    ShowBoardSpeech(FriendOf(static_cast<Int16>(code / 10)).speaker, MoveOf(code).announcement);
    switch (code) {
    case 11:
        BossX = PlayerX;
        BossY = PlayerY;
        PlaceBoss(BossX, BossY);
        break;
    case 12:
        PayrollEffect = 12;
        break;
    case 21:
        ShredderSweep();
        break;
    case 22:
        FaxSweep();
        break;
    case 31:
        PlayerX = BossX;
        PlayerY = BossY;
        PlacePlayer(PlayerX, PlayerY);
        break;
    case 32:
        PayrollEffect = 32;
        partnerSays(QStringLiteral("わ～い、臨時ボーナスだぁ！やる気出る～！"));
        break;
    case 41:
        FriendSlotUsed[1] = 0;
        break;
    case 42:
        ActiveEffect = 42;
        break;
    case 51:
        playerSays(QStringLiteral("おおっ！なんだか効率よく仕事ができるぞ！"));
        ActiveEffect = 51;
        break;
    case 52:
        playerSays(QStringLiteral("おおっ！人件費節減の折、助かるぞ！"));
        ClosingHour = 20;
        break;
    case 61:
        playerSays(QStringLiteral("おおっ！力がついたぞ！バッチリだ！"));
        ActiveEffect = 61;
        break;
    case 62:
        partnerSays(QStringLiteral("わ～い、バッチリ、わかったよ！"));
        ActiveEffect = 62;
        break;
    case 71:
        secretaryEnters();
        ActiveEffect = 71;
        break;
    case 72:
        ActiveEffect = 72;
        break;
    default:
        break;
    }
}

} // namespace QVN
