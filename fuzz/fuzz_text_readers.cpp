// The text file readers: decoding (UTF-8 with or without mark, else CP932), lines and fields.
#include "FuzzSupport.h"
#include "platform/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeFile(QStringLiteral("text.txt"), fuzz::bytes(data, size));
    const auto text = platform::readTextFile(path);
    const auto lines = platform::readLines(path);
    fuzz::require(text && lines, "a readable file reads");
    auto reader = platform::FieldReader::open(path);
    fuzz::require(reader.has_value(), "a readable file opens for fields");
    // Every field takes at least one character, so the fields end within the text's length.
    qsizetype fields = 0;
    while (!reader->atEnd()) {
        reader->next();
        fuzz::require(++fields <= text->size() + 1, "the field reader moves on");
    }
    return 0;
}
