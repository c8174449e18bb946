#pragma once

#include "state/GameState.h"

#include <QString>

// The friends from other sections who can be called at the phone mark, and their moves.
namespace QVN {

inline constexpr Int16 kFirstFriend = 1;
inline constexpr Int16 kLastFriend = 7;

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

bool IsFriend(Int16 heroine);
// Move 11, 12, 21, ... 72: the friend times ten plus the button's number (1 or 2).
bool IsMoveCode(Int16 code);
// Heroine 1 to 7 (IsFriend).
const Friend& FriendOf(Int16 heroine);
// A move code (IsMoveCode).
const SpecialMove& MoveOf(Int16 code);

} // namespace QVN
