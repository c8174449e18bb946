#pragma once

#include <QString>

// The texts of the completion summary.
namespace QVN {

// The progress line for the number of endings seen: "37% (あと5人)" for three.
QString summaryProgress(int seenCount);

inline const QString kHintCaption = QStringLiteral("Quorvin ミニヒント");
QString hintText();

inline const QString kAllClearCaption = QStringLiteral("Quorvin 全員クリアプレゼントについて");
QString allClearText();
// The keyword of the all-clear present: six kana and a three-digit number.
QString allClearKeyword();

} // namespace QVN
