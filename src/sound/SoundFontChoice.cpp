/*
 * Lists the default SoundFont from findSoundFont first, then every .sf2 and .sf3 file in the known
 * folders in name order, dropping repeats by canonical path.
 */
#include "sound/SoundFontChoice.h"

#include "sound/SoundFont.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sound {
namespace {

QStringList soundFontFolders() {
    const QDir sounds(kSystemSoundsFolder);
    // System folders first, then a soundfonts folder under each generic data location Qt reports.
    QStringList folders{sounds.filePath(QStringLiteral("sf2")),
                        sounds.filePath(QStringLiteral("sf3")),
                        QStringLiteral("/usr/share/soundfonts")};
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("soundfonts"));
    return folders;
}

} // namespace

QStringList installedSoundFonts() {
    QStringList found;
    QStringList seen;
    auto add = [&](const QString& path) {
        // An empty or missing path has no canonical path, so an empty findSoundFont result adds
        // nothing; the path is kept as given, not its link target.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty() || seen.contains(target))
            return;
        seen << target;
        found << path;
    };
    add(findSoundFont());
    for (const QString& folder : soundFontFolders()) {
        const QDir directory(folder);
        for (const QString& name : directory.entryList(
                 {QStringLiteral("*.sf2"), QStringLiteral("*.sf3")}, QDir::Files, QDir::Name))
            add(directory.filePath(name));
    }
    return found;
}

} // namespace sound
