#pragma once

#include "state/GameState.h"

#include <QString>
#include <array>

// Who speaks in the story. Heroines are numbered 1 to 8: 1 personnel (野々宮 志保, "シホリン"),
// 2 property (桐生 すみれ), 3 accounting (大河内 真琴), 4 reception (二階堂 ここな), 5 labour
// (東雲 菜穂), 6 education (久留米 詩織, "シオちゃん"), 7 secretary (北条 紗良), 8 the partner
// in the player's own section (春日 小夏).
namespace QVN::Speaker {

inline const QString Shiho = QStringLiteral("志保");
inline const QString Sumire = QStringLiteral("すみれ");
inline const QString Makoto = QStringLiteral("真琴");
inline const QString Kokona = QStringLiteral("ここな");
inline const QString Naho = QStringLiteral("菜穂");
inline const QString Shiori = QStringLiteral("詩織");
inline const QString Sara = QStringLiteral("紗良");
inline const QString Konatsu = QStringLiteral("小夏");
inline const QString President = QStringLiteral("社長");
inline const QString PresidentRobot = QStringLiteral("社長君３号");

} // namespace QVN::Speaker

namespace QVN {

// The captions of the final choice: what the player answers when the partner asks his type.
struct FinalChoiceCaptions {
    QString rooftop;
    QString middle;
    QString partner;
};

// How the player names heroine 1 to 7 in the final choice. Anything else, such as a pick
// restored from a damaged settings store, has no label: the empty text.
QString FinalChoiceLabel(Int16 heroine);
FinalChoiceCaptions FinalChoiceCaptionsFor(const std::array<Int16, 4>& candidates);

// Asks the final choice; the partner becomes candidate 3 and the pressed button picks
// EndingHeroine.
void AskFinalChoice();

} // namespace QVN
