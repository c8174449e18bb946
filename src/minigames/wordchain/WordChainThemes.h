#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {
class FieldReader;
}

// The themes of the word-chain game, read from the theme file: each record is the theme's
// title, its words and a closing "//". A word written with a leading "＊" does not fit the theme.
namespace QVN {

inline constexpr int kMaxWordChainThemes = 10;
inline constexpr int kMaxWordsPerTheme = 90;

struct WordChainTheme {
    QString title;
    QStringList words; // as written, decoys still with their "＊"
};

// Every record up to the end; themes and words past the held limits are skipped, and so are
// empty words, which would give a blank answer button.
std::vector<WordChainTheme> readWordChainThemes(platform::FieldReader& reader);

// The themes of "YamateG.K" in the working directory; nothing when the file cannot be read or
// holds no theme.
std::optional<std::vector<WordChainTheme>> loadWordChainThemes();

} // namespace QVN
