/*
 * Maps a heroine number to her ending's closing picture and to the offsets the staff roll's panel
 * uses for it, all from one fixed table.
 */
#include "endings/EndingScenes.h"

#include "state/SettingsKeys.h"

#include <array>

namespace QVN {

std::optional<EndingScene> endingSceneOf(int heroine) {
    static const std::array<EndingScene, kHeroineCount> scenes{{
        {QStringLiteral("last_shiho"), -2160, -225},
        {QStringLiteral("last_sumire"), -2655, -155},
        {QStringLiteral("last_mako"), -1425, -450},
        {QStringLiteral("last_coco"), -2115, -225},
        {QStringLiteral("last_naho"), -2415, -90},
        {QStringLiteral("last_shio"), -2340, -165},
        {QStringLiteral("last_hojo"), -3420, -30},
        {QStringLiteral("last_kona"), -4450, -220},
    }};
    // Number 1 is the first entry; zero, negative values and any number past the table give
    // nothing.
    if (heroine < 1 || heroine > kHeroineCount)
        return std::nullopt;
    return scenes[static_cast<std::size_t>(heroine - 1)];
}

} // namespace QVN
