#pragma once

#include <QString>
#include <optional>

// What belongs to each heroine's ending outside the story chapters.
namespace QVN {

struct EndingScene {
    // Her closing background, also the staff roll's last scene picture.
    QString picture;
    // Where the roll's panel shows that picture from (negative offsets, in twips).
    int rollLeftTwips;
    int rollTopTwips;
};

// Nothing for a value that is not a heroine number.
std::optional<EndingScene> endingSceneOf(int heroine);

} // namespace QVN
