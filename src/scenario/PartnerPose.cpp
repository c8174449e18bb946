/*
 * Maps the partner's pose numbers to her figure and the smile overlay, with one table row per
 * pose.
 */
#include "scenario/Stage.h"

#include <array>

namespace QVN {
namespace {

struct Pose {
    Figure figure;
    bool smiling;
};

// Pose 3 is pose 1 with the smiling overlay over the body.
constexpr std::array<Pose, 3> kPoses{{
    {{"kona_1", 3000, 0, "kona1_m", 3000, 1830}, false},
    {{"kona_2", 1200, 0, "kona_2b", 1200, 2820}, false},
    {{"kona_1", 3000, 0, "kona1_m", 3000, 1830}, true},
}};

} // namespace

void showPartnerSmile() {
    showSprite(1, 3000, 0, QStringLiteral("kona_1b"));
}

void ShowPartnerPose(Int16 pose) {
    if (pose < 1 || pose > 3)
        return;
    // Pose 1 reads row 0. Poses 1 and 3 share the same figure and differ only in the smiling flag.
    const Pose& chosen = kPoses[static_cast<std::size_t>(pose - 1)];
    showFigure(chosen.figure);
    if (chosen.smiling)
        showPartnerSmile();
    else
        hideSprite(1);
}

} // namespace QVN
