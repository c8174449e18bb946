#include "Cast.h"

#include <array>

namespace art {

namespace {

// Hair colour, eye colour, clothes, signature colour, hair style, accessory, office outfit and
// the features of the face.
const std::array<Look, 10> kLooks = {{
    // 1 Shiho: chestnut ponytail with a red ribbon, navy suit. Almond eyes under bold brows, a wide
    // grin and freckles.
    {{132, 82, 52},
     {70, 140, 90},
     {52, 62, 110},
     {220, 50, 70},
     HairStyle::Ponytail,
     Accessory::Ribbon,
     Outfit::Suit,
     {EyeShape::Almond, BrowShape::Bold, Chin::Oval, Lips::Wide, Fringe::Zigzag, Mark::Freckles}},
    // 2 Sumire: long violet hair with a violet flower, grey vest uniform. Gentle drooping eyes, a
    // round face and a side-swept fringe.
    {{140, 105, 190},
     {120, 80, 170},
     {130, 130, 150},
     {170, 120, 220},
     HairStyle::Long,
     Accessory::Flower,
     Outfit::Vest,
     {EyeShape::Droopy, BrowShape::Soft, Chin::Round, Lips::Small, Fringe::Swept, Mark::None}},
    // 3 Mako: straight dark navy hair and red-framed glasses, dark green vest. Narrow level eyes,
    // straight brows, a long face under a blunt fringe.
    {{44, 52, 84},
     {60, 80, 140},
     {50, 90, 80},
     {190, 40, 50},
     HairStyle::Straight,
     Accessory::Glasses,
     Outfit::Vest,
     {EyeShape::Narrow, BrowShape::Straight, Chin::Long, Lips::Small, Fringe::Blunt, Mark::None}},
    // 4 Coco: pink twin tails with ribbons, sky-blue reception uniform and scarf. Big round eyes,
    // high arched brows and a cat-like mouth.
    {{245, 150, 185},
     {220, 90, 140},
     {110, 170, 225},
     {250, 110, 150},
     HairStyle::Twintails,
     Accessory::Scrunchies,
     Outfit::Reception,
     {EyeShape::Round, BrowShape::Arched, Chin::Round, Lips::Cat, Fringe::Zigzag, Mark::None}},
    // 5 Naho: auburn waves with a headband, beige cardigan. Kind drooping eyes, a pointed chin, the
    // fringe parted in the middle.
    {{180, 75, 55},
     {190, 120, 40},
     {215, 185, 140},
     {60, 150, 140},
     HairStyle::Wavy,
     Accessory::Headband,
     Outfit::Cardigan,
     {EyeShape::Droopy, BrowShape::Arched, Chin::Pointed, Lips::Wide, Fringe::Parted, Mark::None}},
    // 6 Shio: pale golden side tail with a blue bow, instructor's lanyard, green suit. Clear
    // upturned eyes and straight brows: the instructor.
    {{226, 210, 160},
     {60, 120, 200},
     {70, 120, 90},
     {60, 110, 220},
     HairStyle::SideTail,
     Accessory::Lanyard,
     Outfit::Suit,
     {EyeShape::Upturned, BrowShape::Straight, Chin::Oval, Lips::Smile, Fringe::Swept, Mark::None}},
    // 7 Hojo: black hair up in a bun, pearls, black suit. Sharp upturned eyes, angled brows and a
    // beauty mark.
    {{34, 30, 40},
     {170, 40, 60},
     {45, 42, 52},
     {180, 40, 70},
     HairStyle::Bun,
     Accessory::Pearls,
     Outfit::Suit,
     {EyeShape::Upturned, BrowShape::Angled, Chin::Pointed, Lips::Small, Fringe::Parted,
      Mark::Mole}},
    // 8 Kona: honey-orange bob with a star clip, fresh recruit's suit. Round bright eyes and soft
    // brows.
    {{240, 165, 70},
     {200, 110, 40},
     {60, 60, 70},
     {250, 200, 60},
     HairStyle::Bob,
     Accessory::Clip,
     Outfit::Suit,
     {EyeShape::Round, BrowShape::Soft, Chin::Oval, Lips::Smile, Fringe::Zigzag, Mark::None}},
    // The player: short dark hair, navy suit and blue tie.
    {{50, 45, 50},
     {60, 60, 80},
     {50, 60, 90},
     {60, 110, 200},
     HairStyle::Short,
     Accessory::None,
     Outfit::Suit,
     {},
     true},
    // The boss: grey hair and glasses, brown suit.
    {{150, 150, 155},
     {80, 70, 60},
     {110, 80, 60},
     {120, 40, 40},
     HairStyle::Short,
     Accessory::Glasses,
     Outfit::Suit,
     {EyeShape::Narrow, BrowShape::Straight, Chin::Long, Lips::Small, Fringe::Swept, Mark::None},
     true},
}};

} // namespace

const Look& lookOf(Member member) {
    return kLooks[static_cast<std::size_t>(member) - 1];
}

Pose atWork(Member member, QPointF mouth, double head, Expression expression) {
    Pose pose;
    pose.mouth = mouth;
    pose.head = head;
    pose.outfit = lookOf(member).work;
    pose.expression = expression;
    return pose;
}

} // namespace art
