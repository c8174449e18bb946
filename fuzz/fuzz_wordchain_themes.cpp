// The word-chain theme records, read from fields.
#include "FuzzSupport.h"
#include "minigames/wordchain/WordChainThemes.h"
#include "platform/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeFile(QStringLiteral("YamateG.K"), fuzz::bytes(data, size));
    auto reader = platform::FieldReader::open(path);
    fuzz::require(reader.has_value(), "a readable file opens");
    // The reader is the one already opened on the file, and the themes it returns must stay within
    // kMaxWordChainThemes however many the file holds.
    const auto themes = QVN::readWordChainThemes(*reader);
    fuzz::require(themes.size() <= QVN::kMaxWordChainThemes, "themes within the limit");
    // Each theme is held to the word limit, and none of its words may be empty.
    for (const QVN::WordChainTheme& theme : themes) {
        fuzz::require(theme.words.size() <= QVN::kMaxWordsPerTheme, "words within the limit");
        for (const QString& word : theme.words)
            fuzz::require(!word.isEmpty(), "no blank word");
    }
    return 0;
}
