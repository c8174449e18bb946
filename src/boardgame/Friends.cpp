/*
 * Holds the tables behind the friend panel: seven friends in heroine order and fourteen moves in
 * the order of kMoveCodes, each built once on first use. A heroine number becomes a table index by
 * subtracting kFirstFriend. A move code becomes one by its position in kMoveCodes, so both arrays
 * must stay in step with those constants. Codes are the heroine times ten plus the button number,
 * and friendOfMove undoes that by integer division.
 */
#include "boardgame/Friends.h"

#include <algorithm>
#include <array>

namespace QVN {
namespace {

const std::array<Friend, kLastFriend>& friends() {
    // Row index is the heroine number minus 1, so heroine 4 reads the fourth row.
    static const std::array<Friend, kLastFriend> table{{
        {QStringLiteral("人事課"), QStringLiteral("野々宮 志保"), QStringLiteral("志保")},
        {QStringLiteral("管財課"), QStringLiteral("桐生 すみれ"), QStringLiteral("すみれ")},
        {QStringLiteral("経理課"), QStringLiteral("大河内 真琴"), QStringLiteral("真琴")},
        {QStringLiteral("受付"), QStringLiteral("二階堂 ここな"), QStringLiteral("ここな")},
        {QStringLiteral("勤労課"), QStringLiteral("東雲 菜穂"), QStringLiteral("菜穂")},
        {QStringLiteral("教育課"), QStringLiteral("久留米 詩織"), QStringLiteral("詩織")},
        {QStringLiteral("秘書"), QStringLiteral("北条 紗良"), QStringLiteral("紗良")},
    }};
    return table;
}

// In the order of kMoveCodes.
const std::array<SpecialMove, kMoveCodes.size()>& moves() {
    // Entry i belongs to kMoveCodes[i]: code 42 sits at position 7.
    static const std::array<SpecialMove, kMoveCodes.size()> table{{
        {QStringLiteral("人事異動"), QStringLiteral("上司を自分の元へ近づけます。"),
         QStringLiteral("人事課必殺、「人事異動」！")},
        {QStringLiteral("減俸処分"), QStringLiteral("上司の動きが遅くなります。"),
         QStringLiteral("人事課必殺、「減俸処分」！")},
        {QStringLiteral("シュレッダ支給"),
         QStringLiteral("横３列で、一番書類が多い列を処分します。"),
         QStringLiteral("管財課奥義、「シュレッダ支給」！")},
        {QStringLiteral("ファックス支給"),
         QStringLiteral("縦３行で、一番書類が多い行を処分します。"),
         QStringLiteral("管財課奥義、「ファックス支給」！")},
        {QStringLiteral("出張手当"), QStringLiteral("自分を上司の元へ近づけます。"),
         QStringLiteral("人事課秘技、「出張手当」！")},
        {QStringLiteral("寸志支給"), QStringLiteral("小夏のダイス値を常に＋２します。"),
         QStringLiteral("人事課秘技、「寸志支給」！")},
        {QStringLiteral("内線電話"),
         QStringLiteral("すでに呼び出した友達を、また呼び出せるようにします。"),
         QStringLiteral("受付嬢秘伝、「内線電話」！")},
        {QStringLiteral("館内放送"), QStringLiteral("上司の動きが遅くなります。"),
         QStringLiteral("受付嬢秘伝、「館内放送」！")},
        {QStringLiteral("時短推進"), QStringLiteral("自分のダイス値を常に＋１します。"),
         QStringLiteral("勤労課伝宝、「時短推進」！")},
        {QStringLiteral("残業認可"), QStringLiteral("終業時間が２０時になります。"),
         QStringLiteral("勤労課伝宝、「残業認可」！")},
        {QStringLiteral("資格教育"), QStringLiteral("自分のダイス値を常に２倍にします。"),
         QStringLiteral("教育課秘伝、「資格教育」！")},
        {QStringLiteral("ツール教育"), QStringLiteral("小夏のダイス値を常に２倍にします。"),
         QStringLiteral("教育課秘伝、「ツール教育」！")},
        {QStringLiteral("本日の予定"),
         QStringLiteral("上司が紗良とゆっくり行動するようになります。"),
         QStringLiteral("秘書室伝宝、「本日の予定」！")},
        {QStringLiteral("面会予定"), QStringLiteral("１５時以降、上司が現れなくなります。"),
         QStringLiteral("秘書室伝宝、「面会予定」！")},
    }};
    return table;
}

} // namespace

bool isFriend(Int16 heroine) {
    // Inclusive bounds 1 to 7; FriendChoice 0, the decline, is not a friend.
    return heroine >= kFirstFriend && heroine <= kLastFriend;
}

bool isMoveCode(Int16 code) {
    return std::ranges::find(kMoveCodes, code) != kMoveCodes.end();
}

Int16 moveCodeFor(Int16 heroine, int button) {
    // button is 0-based here, so heroine 5 with button 1 gives 52.
    return static_cast<Int16>(heroine * 10 + button + 1);
}

Int16 friendOfMove(Int16 code) {
    // Integer division drops the button digit: 72 / 10 gives 7.
    return static_cast<Int16>(code / 10);
}

const Friend& friendOf(Int16 heroine) {
    // at() throws std::out_of_range for a heroine outside 1 to 7.
    return friends().at(static_cast<std::size_t>(heroine - kFirstFriend));
}

const SpecialMove& moveOf(Int16 code) {
    const auto found = std::ranges::find(kMoveCodes, code);
    // For a code not in kMoveCodes, found is end(), the index becomes 14, and at() throws
    // std::out_of_range.
    return moves().at(static_cast<std::size_t>(found - kMoveCodes.begin()));
}

} // namespace QVN
