// The word-chain theme records, read from fields.
#include "FuzzSupport.h"
#include "minigames/wordchain/WordChainThemes.h"
#include "platform/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::WriteFile(QStringLiteral("YamateG.K"), fuzz::Bytes(data, size));
    auto reader = platform::FieldReader::open(path);
    fuzz::Require(reader.has_value(), "a readable file opens");
    const auto themes = QVN::ReadWordChainThemes(*reader);
    fuzz::Require(themes.size() <= QVN::kMaxWordChainThemes, "themes within the limit");
    for (const QVN::WordChainTheme& theme : themes) {
        fuzz::Require(theme.words.size() <= QVN::kMaxWordsPerTheme, "words within the limit");
        for (const QString& word : theme.words)
            fuzz::Require(!word.isEmpty(), "no blank word");
    }
    return 0;
}
