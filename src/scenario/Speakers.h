#pragma once

#include <QString>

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

// The two speakers whose lines come often enough to have their own procedure; like the other
// lines, each waits for the player.
namespace QVN {

void ShowPartnerLine(const QString& text);
void ShowPresidentLine(const QString& text);

} // namespace QVN
