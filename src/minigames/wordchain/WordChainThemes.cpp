/*
 * Parses the theme file as a flat stream of fields. A record's first field is its title and the
 * fields after it are its words, up to a "//" field or the end of input.
 */
#include "minigames/wordchain/WordChainThemes.h"

#include "platform/GameFiles.h"
#include "platform/TextFiles.h"

namespace QVN {
namespace {

const QString kRecordEnd = QStringLiteral("//");

WordChainTheme readRecord(platform::FieldReader& reader) {
    WordChainTheme theme{reader.next(), {}};
    while (!reader.atEnd()) {
        const QString word = reader.next();
        if (word == kRecordEnd)
            break;
        // Words past the limit are still read up to the closing mark, so the next record starts at
        // its title.
        if (!word.isEmpty() && theme.words.size() < kMaxWordsPerTheme)
            theme.words << word;
    }
    return theme;
}

} // namespace

std::vector<WordChainTheme> readWordChainThemes(platform::FieldReader& reader) {
    std::vector<WordChainTheme> themes;
    while (!reader.atEnd()) {
        WordChainTheme theme = readRecord(reader);
        // Themes past the limit are still parsed and dropped, keeping the reader in step to the
        // end.
        if (themes.size() < kMaxWordChainThemes)
            themes.push_back(std::move(theme));
    }
    return themes;
}

std::optional<std::vector<WordChainTheme>> loadWordChainThemes() {
    auto reader = platform::FieldReader::open(platform::gameFilePath(QStringLiteral("YamateG.K")));
    if (!reader)
        return std::nullopt;
    auto themes = readWordChainThemes(*reader);
    if (themes.empty())
        return std::nullopt;
    return themes;
}

} // namespace QVN
