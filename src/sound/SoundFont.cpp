/*
 * Picks the first existing SoundFont file from a fixed order of candidates.
 */
#include "sound/SoundFont.h"

#include <QDir>
#include <QFileInfo>

namespace sound {

QString findSoundFont(const QString& playerChoice, const QString& soundsFolder) {
    const QDir sounds(soundsFolder);
    // The environment variable comes first and so overrides the player's choice; an unset variable
    // gives an empty string, which is skipped.
    const QStringList candidates{qEnvironmentVariable("QUORVIN_SOUNDFONT"),
                                 playerChoice,
                                 sounds.filePath(QStringLiteral("sf2/default-GM.sf2")),
                                 sounds.filePath(QStringLiteral("sf3/default-GM.sf3")),
                                 sounds.filePath(QStringLiteral("sf2/FluidR3_GM.sf2")),
                                 sounds.filePath(QStringLiteral("sf2/TimGM6mb.sf2"))};
    for (const QString& candidate : candidates) {
        // A folder or missing path fails isFile.
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace sound
