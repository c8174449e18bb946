#pragma once

#include "state/GameState.h"

#include <QString>
#include <array>

// The friends from other sections who can be called at the phone mark, and their moves.
namespace QVN {

inline constexpr Int16 kFirstFriend = 1;
inline constexpr Int16 kLastFriend = 7;

// A move's code is its friend's heroine number times ten plus its button (1 or 2). A standing
// effect (PayrollEffect, ActiveEffect) holds the code of the move that set it.
enum MoveCode : Int16 {
    kMoveBossToPlayer = 11,      // 人事異動: the boss jumps to the player
    kMoveSlowBoss = 12,          // 減俸処分: the boss takes one step fewer
    kMoveShredderSweep = 21,     // シュレッダ支給: the busiest three rows cleared
    kMoveFaxSweep = 22,          // ファックス支給: the busiest three columns cleared
    kMovePlayerToBoss = 31,      // 出張手当: the player jumps to the boss
    kMovePartnerPlusTwo = 32,    // 寸志支給: the partner's dice +2
    kMoveReopenFirstSlot = 41,   // 内線電話: friend slot 1 may be called again
    kMovePublicAddress = 42,     // 館内放送: the boss slowed by announcements
    kMovePlayerPlusOne = 51,     // 時短推進: the player's dice +1
    kMoveLateClosing = 52,       // 残業認可: closing time 20:00
    kMovePlayerDouble = 61,      // 資格教育: the player's dice doubled
    kMovePartnerDouble = 62,     // ツール教育: the partner's dice doubled
    kMoveBossWithSecretary = 71, // 本日の予定: the boss slowed by the secretary
    kMoveBossToMeeting = 72,     // 面会予定: the boss away from 15:00
};
// Every move, friend by friend, first button first.
inline constexpr std::array kMoveCodes{
    kMoveBossToPlayer,      kMoveSlowBoss,       kMoveShredderSweep,   kMoveFaxSweep,
    kMovePlayerToBoss,      kMovePartnerPlusTwo, kMoveReopenFirstSlot, kMovePublicAddress,
    kMovePlayerPlusOne,     kMoveLateClosing,    kMovePlayerDouble,    kMovePartnerDouble,
    kMoveBossWithSecretary, kMoveBossToMeeting,
};
// A standing effect before any move has set it.
inline constexpr Int16 kNoEffect = 0;

struct Friend {
    QString section;
    QString fullName;
    QString speaker;
};

struct SpecialMove {
    QString caption;
    QString tooltip;
    QString announcement;
};

bool isFriend(Int16 heroine);
// One of kMoveCodes.
bool isMoveCode(Int16 code);
// The code of a friend's move on a button (0 or 1), and the friend a move code belongs to.
Int16 moveCodeFor(Int16 heroine, int button);
Int16 friendOfMove(Int16 code);
// Heroine 1 to 7 (isFriend).
const Friend& friendOf(Int16 heroine);
// A move code (isMoveCode).
const SpecialMove& moveOf(Int16 code);

} // namespace QVN
