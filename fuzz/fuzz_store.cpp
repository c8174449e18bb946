// The settings store: any file reads without harm; a file that reads whole survives a write
// with every value; a file that does not is kept byte for byte before anything is written.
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
    const QString folder = fuzz::Folder() + QStringLiteral("/store");
    QDir(folder).removeRecursively();
    platform::SetSettingsDirectory(folder);
    const QString path = platform::SettingsFilePath(QStringLiteral("Tervo"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    fuzz::WriteFile(QStringLiteral("store/Tervo/Tervo.ini"), bytes);

    namespace file = platform::settings_file;
    const file::Contents read = file::Read(path);
    const QString formColor = platform::GetSetting(
        QStringLiteral("Tervo"), QStringLiteral("Quorvin"), QStringLiteral("FormColor"));
    platform::SaveSetting(QStringLiteral("Tervo"), QStringLiteral("Quorvin"),
                          QStringLiteral("NXTCHK"), QStringLiteral("YSYS"));
    const bool written =
        platform::SaveSettingsNow(QStringLiteral("Tervo")) == platform::StoreProblem::None;
    fuzz::Require(written, "what was read can be written back");

    const file::Contents after = file::Read(path);
    fuzz::Require(after.whole, "the written file reads whole");
    for (const auto& [key, value] : read.values) {
        if (key == QStringLiteral("Quorvin/NXTCHK"))
            continue;
        const auto kept = after.values.find(key);
        fuzz::Require(kept != after.values.end() && kept->second == value,
                      "every value read survives the write");
    }
    const QString copy = platform::DamagedSettingsCopy(QStringLiteral("Tervo"));
    fuzz::Require(read.whole == copy.isEmpty(), "a file is kept aside exactly when it was damaged");
    fuzz::Require(copy.isEmpty() || fileBytes(copy) == bytes, "the kept file is the original");
    (void)formColor;
    platform::SetSettingsDirectory(QString());
    return 0;
}
