// The settings store: any file reads without harm and can be written back, a whole one with
// every key it holds; a file that does not read whole is kept byte for byte first.
#include "FuzzSupport.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsStore.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString name = QStringLiteral("store");
    const QString folder = fuzz::folder() + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    platform::setSettingsDirectory(folder);
    const QString path = platform::settingsFilePath(QStringLiteral("Tervo"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    fuzz::writeFile(name + QStringLiteral("/Tervo/Tervo.ini"), bytes);

    namespace file = platform::settings_file;
    const file::Contents read = file::read(path);
    // The store reads the file as the game's first read does.
    platform::getSetting(QStringLiteral("Tervo"), QStringLiteral("Quorvin"),
                         QStringLiteral("FormColor"));
    platform::saveSetting(QStringLiteral("Tervo"), QStringLiteral("Quorvin"),
                          QStringLiteral("NXTCHK"), QStringLiteral("YSYS"));
    const bool written =
        platform::saveSettingsNow(QStringLiteral("Tervo")) == platform::StoreProblem::None;
    fuzz::require(written, "what was read can be written back");

    // Every key of a whole file is still there (a damaged file was kept aside as it was), and
    // a second write changes no value: what the INI writer's escapes make of a damaged value,
    // it keeps from then on.
    const file::Contents after = file::read(path);
    fuzz::require(after.whole, "the written file reads whole");
    for (const auto& [key, value] : read.values)
        fuzz::require(!read.whole || after.values.count(key) == 1,
                      "every key of a whole file survives the write");
    platform::saveSetting(QStringLiteral("Tervo"), QStringLiteral("Quorvin"),
                          QStringLiteral("NXTCHK"), QStringLiteral("ABCD"));
    fuzz::require(platform::saveSettingsNow(QStringLiteral("Tervo")) ==
                      platform::StoreProblem::None,
                  "a rewritten file can be written again");
    file::Values again = file::read(path).values;
    again[QStringLiteral("Quorvin/NXTCHK")] = QStringLiteral("YSYS");
    fuzz::require(again == after.values, "a second write changes nothing else");
    const QString copy = platform::damagedSettingsCopy(QStringLiteral("Tervo"));
    fuzz::require(read.whole == copy.isEmpty(), "a file is kept aside exactly when it was damaged");
    fuzz::require(copy.isEmpty() || fuzz::readFile(copy) == bytes, "the kept file is the original");
    platform::setSettingsDirectory(QString());
    return 0;
}
