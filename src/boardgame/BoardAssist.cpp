/*
 * Picks the easing for a stage from a fixed table by stage index and lost-game count, keeps that
 * count under one key per stage in the BoardAssist section of the settings store, and turns an
 * easing into the partner's spoken line. stageIndex gates every entry: a stage outside 0 to 4 gets
 * no easing, reads zero lost games, and is neither recorded nor forgotten. recordLostGame reads
 * the current count through lostGamesAt before saving one more, capped at 99.
 */
#include "boardgame/BoardAssist.h"

#include "boardgame/BoardRules.h"
#include "platform/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "ui/Lines.h"

#include <algorithm>
#include <array>

namespace QVN {
namespace {

const QString kAssistSection = QStringLiteral("BoardAssist");

// Easing by stage and lost games (1, 2, 3 or more), chosen from the win-rate benchmark: the
// two twenty-piece days need little; the forty-piece days with a boss of three or four steps
// need a shorter pile, a later closing time and a slower boss.
constexpr int kLevels = 3;
// Rows follow stage index 0 to 4 and columns follow 1, 2, and 3 or more lost games. Each triple
// fills fewerPieces, extraHours and slowerBoss in that order.
constexpr std::array<std::array<BoardAssist, kLevels>, kStageCount> kEasing{{
    {{{4, 0, 0}, {8, 1, 0}, {10, 2, 0}}},
    {{{4, 0, 0}, {8, 1, 0}, {10, 2, 0}}},
    {{{8, 1, 0}, {14, 2, 1}, {20, 2, 1}}},
    {{{8, 1, 1}, {16, 2, 1}, {20, 3, 2}}},
    {{{10, 1, 1}, {16, 2, 2}, {20, 3, 2}}},
}};

QString lostGamesKey(std::size_t index) {
    return QStringLiteral("LostGames%1").arg(index);
}

// Shifts each ASCII digit to its full-width form, so 12 becomes １２; only positive hours are passed
// here.
QString fullWidthNumber(int number) {
    QString text = QString::number(number);
    for (QChar& digit : text)
        digit = QChar(digit.unicode() - u'0' + u'０');
    return text;
}

} // namespace

BoardAssist assistFor(double stage, int lostGames) {
    const std::optional<std::size_t> index = stageIndex(stage);
    if (!index || lostGames <= 0)
        return {};
    // Three or more lost games use the last column: stage 2 after 5 losses gives min(5, 3) - 1 =
    // 2, which picks {20, 2, 1}.
    return kEasing[*index][static_cast<std::size_t>(std::min(lostGames, kLevels) - 1)];
}

int lostGamesAt(double stage) {
    const std::optional<std::size_t> index = stageIndex(stage);
    if (!index)
        return 0;
    const QString stored = platform::getSetting(kSettingsApp, kAssistSection, lostGamesKey(*index));
    // A missing or non-numeric value reads as 0 through toInt, and any stored count is clamped to
    // 0 to 99.
    return std::clamp(stored.toInt(), 0, 99);
}

void recordLostGame(double stage) {
    if (const std::optional<std::size_t> index = stageIndex(stage))
        platform::saveSetting(kSettingsApp, kAssistSection, lostGamesKey(*index),
                              QString::number(std::min(lostGamesAt(stage) + 1, 99)));
}

void forgetLostGames(double stage) {
    if (const std::optional<std::size_t> index = stageIndex(stage))
        platform::deleteSetting(kSettingsApp, kAssistSection, lostGamesKey(*index));
}

// Each part is added only for a field above zero, but the closing phrase is always added, so an
// assist with no easing still yields a line of encouragement alone.
QString assistMessage(const BoardAssist& assist) {
    QString text;
    if (assist.fewerPieces > 0)
        text += QStringLiteral("今日は書類が少なめだよ。");
    if (assist.extraHours > 0)
        text += QStringLiteral("終業も") + fullWidthNumber(assist.extraHours) +
                QStringLiteral("時間遅くていいって。");
    if (assist.slowerBoss > 0)
        text += BossTitle + QStringLiteral("は会議続きで、あまり動けないみたい。");
    return spokenLine(QStringLiteral("小夏"), text + QStringLiteral("がんばろうね！"));
}

} // namespace QVN
