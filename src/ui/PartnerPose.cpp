/*
 * Puts the partner on the stage in one of three poses, taken from a table of sprite keys and
 * positions in twips: the body in Face(0), the smiling overlay in Face(1) for pose 3 only, and the
 * mouth in Face(2).
 */
#include "ui/ImageControl.h"
#include "ui/Lines.h"
#include "ui/MainPicture.h"

namespace QVN {
namespace {

struct SpritePlacement {
    const char* key;
    int leftTwips;
    int topTwips;
};

struct Pose {
    SpritePlacement body;
    SpritePlacement mouth;
    bool withExpression;
};

// Pose 3 is pose 1 with the smiling overlay over the body.
constexpr std::array<Pose, 3> kPoses{{
    {{"kona_1", 3000, 0}, {"kona1_m", 3000, 1830}, false},
    {{"kona_2", 1200, 0}, {"kona_2b", 1200, 2820}, false},
    {{"kona_1", 3000, 0}, {"kona1_m", 3000, 1830}, true},
}};

// Hidden first, so the sprite never shows at its new place with its old picture.
void placeHidden(ImageControl& image, const SpritePlacement& placement) {
    image.hide();
    image.moveTwips(placement.leftTwips, placement.topTwips);
    image.LoadPicture(QString::fromLatin1(placement.key));
}

} // namespace

void ShowPartnerPose(Int16 pose) {
    // Other numbers leave the stage as it was.
    if (pose < 1 || pose > 3)
        return;
    const Pose& chosen = kPoses[pose - 1];
    MainPicture& stage = SharedForm<MainPicture>::get();
    placeHidden(*stage.Face[0], chosen.body);
    stage.Face[0]->show();
    if (chosen.withExpression) {
        placeHidden(*stage.Face[1], {"kona_1b", 3000, 0});
        stage.Face[1]->show();
    } else {
        stage.Face[1]->hide();
    }
    // The mouth stays hidden until ShowSpeech flashes it.
    placeHidden(*stage.Face[2], chosen.mouth);
}

} // namespace QVN
