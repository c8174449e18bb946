#pragma once

#include <QString>
#include <cstdint>

// The keys of the settings store. Every key lives under application "Tervo", section "Quorvin",
// except the name keys of the maker's sibling series, read from three other sections.
namespace QVN {

inline const QString kSettingsApp = QStringLiteral("Tervo");
inline const QString kSettingsSection = QStringLiteral("Quorvin");

namespace Key {
inline const QString NXTCHK = QStringLiteral("NXTCHK");
inline const QString Myouji = QStringLiteral("Myouji");
inline const QString Namae = QStringLiteral("Namae");
inline const QString OldCompany = QStringLiteral("OldCompany");
inline const QString NewCompany = QStringLiteral("NewCompany");
inline const QString FormColor = QStringLiteral("FormColor");
inline const QString FormLocate1 = QStringLiteral("FormLocate1");
inline const QString FormLocate2 = QStringLiteral("FormLocate2");
inline const QString FormSize = QStringLiteral("FormSize");
inline const QString SceneID = QStringLiteral("SceneID");
inline const QString PibbsMode = QStringLiteral("PibbsMode");
inline const QString SavedMyouji = QStringLiteral("SavedMyouji");
inline const QString SavedNamae = QStringLiteral("SavedNamae");
} // namespace Key

// The one-time launch handshake value.
inline const QString LaunchToken = QStringLiteral("YSYS");

// Read, write and delete in section "Quorvin" of application "Tervo".
QString readKey(const QString& key);
void writeKey(const QString& key, const QString& value);
void deleteKey(const QString& key);

// Seen endings: the stored number minus 624 is a bit set, bit (n - 1) for heroine n.
inline constexpr int kFormSizeBase = 624;
inline constexpr int kHeroineCount = 8;

// The bit set of seen endings held by a stored FormSize text. Missing, non-numeric, below 624
// or too large for a 16-bit integer reads as none seen; only the eight heroine bits count.
int seenEndings(const QString& storedFormSize);
bool endingSeen(int seenEndings, int heroine);

// The text to store after recording heroine n (1 to 8) as seen.
QString formSizeWithHeroine(const QString& storedFormSize, int heroine);

// Adds heroine n to the key FormSize.
void recordEndingSeen(int heroine);

// The stage of the next office board game, in the key SceneID.
void SaveSceneID(std::int16_t& stage);
double LoadSceneID();

} // namespace QVN
