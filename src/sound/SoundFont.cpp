#include "sound/SoundFont.h"

#include <QFileInfo>

namespace sound {

QString FindSoundFont() {
    const QStringList candidates{qEnvironmentVariable("QUORVIN_SOUNDFONT"),
                                 QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
                                 QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace sound
