#include "Cast.h"

#include <array>

namespace art {

namespace {

// Hair colour, eye colour, clothes, signature colour, hair style, accessory, office outfit.
const std::array<Look, 10> kLooks = {{
    // 1 Shiho: chestnut ponytail with a red ribbon, navy suit.
    {{132, 82, 52},
     {70, 140, 90},
     {52, 62, 110},
     {220, 50, 70},
     HairStyle::Ponytail,
     Accessory::Ribbon,
     Outfit::Suit},
    // 2 Sumire: long violet hair with a violet flower, grey vest uniform.
    {{140, 105, 190},
     {120, 80, 170},
     {130, 130, 150},
     {170, 120, 220},
     HairStyle::Long,
     Accessory::Flower,
     Outfit::Vest},
    // 3 Mako: dark navy bob and red-framed glasses, dark green vest.
    {{44, 52, 84},
     {60, 80, 140},
     {50, 90, 80},
     {190, 40, 50},
     HairStyle::Bob,
     Accessory::Glasses,
     Outfit::Vest},
    // 4 Coco: pink twin tails with ribbons, sky-blue reception uniform and scarf.
    {{245, 150, 185},
     {220, 90, 140},
     {110, 170, 225},
     {250, 110, 150},
     HairStyle::Twintails,
     Accessory::Scrunchies,
     Outfit::Reception},
    // 5 Naho: auburn waves with a headband, beige cardigan.
    {{180, 75, 55},
     {190, 120, 40},
     {215, 185, 140},
     {60, 150, 140},
     HairStyle::Wavy,
     Accessory::Headband,
     Outfit::Cardigan},
    // 6 Shio: pale golden side tail with a blue bow, instructor's lanyard, green suit.
    {{226, 210, 160},
     {60, 120, 200},
     {70, 120, 90},
     {60, 110, 220},
     HairStyle::SideTail,
     Accessory::Lanyard,
     Outfit::Suit},
    // 7 Hojo: black hair up in a bun, pearls, black suit.
    {{34, 30, 40},
     {170, 40, 60},
     {45, 42, 52},
     {180, 40, 70},
     HairStyle::Bun,
     Accessory::Pearls,
     Outfit::Suit},
    // 8 Kona: honey-orange bob with a star clip, fresh recruit's suit.
    {{240, 165, 70},
     {200, 110, 40},
     {60, 60, 70},
     {250, 200, 60},
     HairStyle::Bob,
     Accessory::Clip,
     Outfit::Suit},
    // The player: short dark hair, navy suit and blue tie.
    {{50, 45, 50},
     {60, 60, 80},
     {50, 60, 90},
     {60, 110, 200},
     HairStyle::Short,
     Accessory::None,
     Outfit::Suit,
     true},
    // The boss: grey hair and glasses, brown suit.
    {{150, 150, 155},
     {80, 70, 60},
     {110, 80, 60},
     {120, 40, 40},
     HairStyle::Short,
     Accessory::Glasses,
     Outfit::Suit,
     true},
}};

} // namespace

const Look& LookOf(Member member) {
    return kLooks[static_cast<std::size_t>(member) - 1];
}

Pose AtWork(Member member, QPointF mouth, double head, Expression expression) {
    Pose pose;
    pose.mouth = mouth;
    pose.head = head;
    pose.outfit = LookOf(member).work;
    pose.expression = expression;
    return pose;
}

} // namespace art
