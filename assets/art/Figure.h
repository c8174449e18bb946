#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// The figures of the cast, drawn in one clean illustrated style. Every figure is placed by its
// mouth: the talking overlay of a sprite draws the open mouth at the very same point, so the
// pair lines up by construction wherever the chapters put them.
namespace art {

enum class HairStyle { Bob, Ponytail, Long, Twintails, Wavy, SideTail, Bun, Short, Straight };
enum class Accessory { None, Ribbon, Flower, Glasses, Scrunchies, Headband, Lanyard, Pearls, Clip };
enum class Outfit { Suit, Vest, Cardigan, Reception, Sport, Casual, Dress, Witch, Blouse };
enum class Expression { Calm, Smile, Happy, Surprised, Pout };

// What makes a face her own, read from a face-only crop as much as the hair is.
enum class EyeShape { Almond, Round, Droopy, Upturned, Narrow };
enum class BrowShape { Soft, Arched, Straight, Bold, Angled };
enum class Chin { Oval, Round, Pointed, Long };
enum class Lips { Smile, Small, Wide, Cat };
enum class Fringe { Zigzag, Blunt, Swept, Parted };
enum class Mark { None, Mole, Freckles };

struct Features {
    EyeShape eyes = EyeShape::Almond;
    BrowShape brows = BrowShape::Soft;
    Chin chin = Chin::Oval;
    Lips lips = Lips::Smile;
    Fringe fringe = Fringe::Zigzag;
    Mark mark = Mark::None;
};

struct Look {
    QColor hair;
    QColor eyes;
    QColor garment; // the main colour of her office clothes
    QColor accent;  // ribbon, scarf, trims
    HairStyle style;
    Accessory accessory;
    Outfit work; // what she wears at the office
    Features face;
    bool male = false;
};

struct Pose {
    QPointF mouth;     // centre of the mouth, in the coordinates of the painter
    double head = 100; // width of the face in pixels
    Outfit outfit = Outfit::Suit;
    Expression expression = Expression::Smile;
    bool armRaised = false;      // the right arm up: waving, cheering, pointing
    bool bothArmsRaised = false; // both hands up, ready to pass a volleyball
    bool blush = false;
};

// The whole figure down to the bottom of the painter's canvas.
void drawFigure(QPainter& painter, const Look& look, const Pose& pose);
// The talking overlay: the open mouth over the closed one.
void drawOpenMouth(QPainter& painter, const Pose& pose);
// An expression overlay: eyes closed in a smile and a warm blush.
void drawJoyfulFace(QPainter& painter, const Look& look, const Pose& pose);

QColor skinColour();

} // namespace art
