// The settings store: any file reads without harm and can be written back, a whole one with
// every key it holds; a file that does not read whole is kept byte for byte first.
#include "FuzzSupport.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString name = QStringLiteral("store");
    const QString folder = fuzz::Folder() + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    platform::SetSettingsDirectory(folder);
    const QString path = platform::SettingsFilePath(QStringLiteral("Tervo"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    fuzz::WriteFile(name + QStringLiteral("/Tervo/Tervo.ini"), bytes);

    namespace file = platform::settings_file;
    const file::Contents read = file::Read(path);
    const QString formColor = platform::GetSetting(
        QStringLiteral("Tervo"), QStringLiteral("Quorvin"), QStringLiteral("FormColor"));
    platform::SaveSetting(QStringLiteral("Tervo"), QStringLiteral("Quorvin"),
                          QStringLiteral("NXTCHK"), QStringLiteral("YSYS"));
    const bool written =
        platform::SaveSettingsNow(QStringLiteral("Tervo")) == platform::StoreProblem::None;
    fuzz::Require(written, "what was read can be written back");

    // Every key of a whole file is still there (a damaged file was kept aside as it was), and
    // a second write changes no value: what the INI writer's escapes make of a damaged value,
    // it keeps from then on.
    const file::Contents after = file::Read(path);
    fuzz::Require(after.whole, "the written file reads whole");
    for (const auto& [key, value] : read.values)
        fuzz::Require(!read.whole || after.values.count(key) == 1,
                      "every key of a whole file survives the write");
    platform::SaveSetting(QStringLiteral("Tervo"), QStringLiteral("Quorvin"),
                          QStringLiteral("NXTCHK"), QStringLiteral("ABCD"));
    fuzz::Require(platform::SaveSettingsNow(QStringLiteral("Tervo")) ==
                      platform::StoreProblem::None,
                  "a rewritten file can be written again");
    file::Values again = file::Read(path).values;
    again[QStringLiteral("Quorvin/NXTCHK")] = QStringLiteral("YSYS");
    fuzz::Require(again == after.values, "a second write changes nothing else");
    const QString copy = platform::DamagedSettingsCopy(QStringLiteral("Tervo"));
    fuzz::Require(read.whole == copy.isEmpty(), "a file is kept aside exactly when it was damaged");
    fuzz::Require(copy.isEmpty() || fileBytes(copy) == bytes, "the kept file is the original");
    (void)formColor;
    platform::SetSettingsDirectory(QString());
    return 0;
}
