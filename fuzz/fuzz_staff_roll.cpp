// The staff roll file, read from the working directory.
#include "FuzzSupport.h"
#include "endings/StaffRoll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeFile(QStringLiteral("ROLL.p42"), fuzz::bytes(data, size));
    const QString text = QVN::staffRollText();
    fuzz::require(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")),
                  "every roll line ends with a line break");
    return 0;
}
