/*
 * Renders every story picture and hands each one to the caller's sink under its key;
 * makeStoryPictures runs the scenes first, then the partner, rooftop, bar and ending groups.
 * Studio wraps the sink and cuts figures into pictures that start at chapter positions given in
 * twips and reach to the scene's bottom, drawing in scene coordinates. pair places a figure and
 * its talking overlay together, moving the pose's mouth with mouthFor so that the open mouth falls
 * just inside the overlay's corner. The pose it returns lets later pictures, such as the glass and
 * the shared ending overlays, line up with that mouth.
 */
#include "StoryPictures.h"

#include "Backgrounds.h"
#include "Paint.h"
#include "Props.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Chapter positions are given in twips; the picture window shows 15 twips per pixel.
QPointF twips(int left, int top) {
    // 3000 twips give 200 pixels.
    return {left / 15.0, top / 15.0};
}

// Where a figure's mouth goes so that its talking overlay, placed by the chapter at
// overlayAt, holds the open mouth just inside its top-left corner, while the whole head stays
// inside the body picture that starts at bodyAt. The figure reaches the given number of face
// widths to the left of her mouth (further with twin tails), so that the picture's side never
// cuts through her.
QPointF mouthFor(QPointF bodyAt, QPointF overlayAt, double head, double reach) {
    // Example: head 120, body at (200, 0), overlay at (200, 122): x = max(200 + 120, 200 + 12 + 2)
    // = 320 and y = 122 + 6 + 2 = 130.
    return {std::max(bodyAt.x() + reach * head, overlayAt.x() + 0.1 * head + 2),
            overlayAt.y() + 0.05 * head + 2};
}

// The bar's table runs across the front of every figure seated at it, level with the table of
// the bar background, so that the two join without a seam.
constexpr double kBarTableTop = 290;

// Holds the sink by reference, so it must not outlive the sink it was made with; each method makes
// one picture and passes it straight on.
class Studio {
public:
    explicit Studio(const PictureSink& sink) : m_sink(sink) {}

    // A body picture from its chapter position down to the bottom of the picture window.
    void body(const QString& key, Member member, const Pose& pose, QPointF at,
              double tableTop = 0) {
        // The right edge is 1.25 head widths past the mouth, but never past the scene's right
        // edge.
        const double right = std::min<double>(kSceneWidth, pose.mouth.x() + 1.25 * pose.head);
        // Rounding the width up keeps the figure's last column of pixels; the height reaches from
        // at to the scene's bottom.
        QImage image = canvas(int(std::ceil(right - at.x())), int(kSceneHeight - at.y()));
        QPainter p(&image);
        prepare(p);
        p.translate(-at);
        drawFigure(p, lookOf(member), pose);
        // The table is drawn after the figure so it covers her lower body; a tableTop of 0 or less
        // means no table.
        if (tableTop > 0)
            barTable(p, QRectF(at.x(), tableTop, right - at.x(), kSceneHeight - tableTop));
        m_sink(key, image);
    }

    void mouth(const QString& key, const Pose& pose, QPointF at) {
        // The overlay ends 0.11 head widths right of and 0.07 below the mouth; with the mouthFor
        // example above it is 134 by 17 pixels.
        QImage image = canvas(int(std::ceil(pose.mouth.x() + 0.11 * pose.head - at.x())),
                              int(std::ceil(pose.mouth.y() + 0.07 * pose.head - at.y())));
        QPainter p(&image);
        prepare(p);
        p.translate(-at);
        drawOpenMouth(p, pose);
        m_sink(key, image);
    }

    void joy(const QString& key, Member member, const Pose& pose, QPointF at) {
        // The joyful face ends 0.7 head widths right of the mouth, kept within the scene, and 0.4
        // head widths below it.
        const double right = std::min<double>(kSceneWidth, pose.mouth.x() + 0.7 * pose.head);
        QImage image = canvas(int(std::ceil(right - at.x())),
                              int(std::ceil(pose.mouth.y() + 0.4 * pose.head - at.y())));
        QPainter p(&image);
        prepare(p);
        p.translate(-at);
        drawJoyfulFace(p, lookOf(member), pose);
        m_sink(key, image);
    }

    // A body and its talking overlay at the positions the chapter gives them.
    Pose pair(const QString& bodyKey, const QString& mouthKey, Member member, Pose pose,
              QPointF bodyAt, QPointF mouthAt, double tableTop = 0) {
        // At the window's left edge the window frames her; elsewhere her tails must fit.
        const bool tails = lookOf(member).style == HairStyle::Twintails && bodyAt.x() > 0;
        // Twin tails need 1.4 face widths left of the mouth instead of 1.0.
        const double reach = tails ? 1.4 : 1.0;
        // Only the mouth moves; the head size and everything else come from the caller.
        pose.mouth = mouthFor(bodyAt, mouthAt, pose.head, reach);
        body(bodyKey, member, pose, bodyAt, tableTop);
        mouth(mouthKey, pose, mouthAt);
        // The adjusted pose goes back so callers can place further pictures by the same mouth.
        return pose;
    }

    void picture(const QString& key, const QImage& image) { m_sink(key, image); }

private:
    const PictureSink& m_sink;
};

// The atWork pose with another outfit, smiling unless told otherwise.
Pose dressed(Member member, double head, Outfit outfit, Expression expression = Expression::Smile) {
    Pose pose = atWork(member, {}, head, expression);
    pose.outfit = outfit;
    return pose;
}

void partner(Studio& studio) {
    const Pose pose1 =
        studio.pair(QStringLiteral("kona_1"), QStringLiteral("kona1_m"), Member::Kona,
                    atWork(Member::Kona, {}, 120), twips(3000, 0), twips(3000, 1830));
    // The joyful overlay starts where the body does and uses the adjusted pose, so it sits over
    // the same face.
    studio.joy(QStringLiteral("kona_1b"), Member::Kona, pose1, twips(3000, 0));
    Pose close = atWork(Member::Kona, {}, 170);
    close.blush = true;
    close.armRaised = true;
    studio.pair(QStringLiteral("kona_2"), QStringLiteral("kona_2b"), Member::Kona, close,
                twips(1200, 0), twips(1200, 2820));

    const Pose across =
        studio.pair(QStringLiteral("sasikona"), QStringLiteral("sasikona2"), Member::Kona,
                    atWork(Member::Kona, {}, 150), twips(1560, 0), twips(3200, 2350), kBarTableTop);
    // The hands picture starts at its own chapter position and centres the glass on her mouth's x.
    studio.picture(QStringLiteral("sasikona3"),
                   handsWithGlass(twips(1560, 3150), across.mouth.x(), kBarTableTop));
    Pose night = atWork(Member::Kona, {}, 210);
    night.blush = true;
    studio.pair(QStringLiteral("nightkona"), QStringLiteral("nightkona2"), Member::Kona, night,
                twips(1080, 0), twips(3720, 3600));
    Pose burst = atWork(Member::Kona, {}, 165, Expression::Pout);
    burst.armRaised = true;
    studio.pair(QStringLiteral("konadoon"), QStringLiteral("konadoon2"), Member::Kona, burst,
                twips(480, 0), twips(3080, 2550));
    studio.picture(QStringLiteral("konadoon3"), burstingIn(twips(480, 0)));
    studio.pair(QStringLiteral("nomiyakona1"), QStringLiteral("nomiyakona2"), Member::Kona,
                dressed(Member::Kona, 60, Outfit::Casual), twips(5280, 0), twips(5280, 1750),
                kBarTableTop);

    // Her ending picture shares its talking overlay with the picture across the table.
    Pose ending = atWork(Member::Kona, {}, across.head);
    ending.blush = true;
    // Shifts the mouth by the offset between the two overlay positions, (3020 - 3200, 2420 - 2350)
    // twips or (-12, 4.67) pixels, so sasikona2 shown at its second position still holds her open
    // mouth; the head size stays the same.
    ending.mouth = across.mouth - twips(3200, 2350) + twips(3020, 2420);
    // Only a body is made here: its talking overlay is the one already made for the table picture.
    studio.body(QStringLiteral("end_kona"), Member::Kona, ending, twips(480, 0));
}

void rooftop(Studio& studio) {
    // Sport clothes with a raised arm, for the volleyball picture.
    Pose volley = dressed(Member::Shiho, 90, Outfit::Sport);
    volley.armRaised = true;
    studio.pair(QStringLiteral("shihovb"), QStringLiteral("sh_m"), Member::Shiho, volley,
                twips(960, 0), twips(3380, 1320));
    studio.pair(QStringLiteral("shihorin"), QStringLiteral("shiho_m"), Member::Shiho,
                atWork(Member::Shiho, {}, 160), twips(960, 0), twips(2880, 2520));
    studio.pair(QStringLiteral("sumire"), QStringLiteral("sumire_m"), Member::Sumire,
                atWork(Member::Sumire, {}, 150), twips(2520, 0), twips(2520, 2423));
    studio.pair(QStringLiteral("mako"), QStringLiteral("mako_m"), Member::Mako,
                atWork(Member::Mako, {}, 100), twips(1320, 240), twips(3400, 1680));
    // The ball is a free-standing 40-pixel picture, not placed by a chapter position.
    studio.picture(QStringLiteral("vball"), volleyball(40));
}

void barNights(Studio& studio) {
    // All four bar figures pass kBarTableTop, so each gets the table drawn across her front.
    studio.pair(QStringLiteral("nomiyacoco"), QStringLiteral("nomiyacoc2"), Member::Coco,
                dressed(Member::Coco, 150, Outfit::Casual), twips(0, 0), twips(1450, 2350),
                kBarTableTop);
    studio.pair(QStringLiteral("nomiyanaho"), QStringLiteral("nomiyanah2"), Member::Naho,
                dressed(Member::Naho, 130, Outfit::Casual), twips(3600, 240), twips(5250, 2230),
                kBarTableTop);
    studio.pair(QStringLiteral("nomiyahojo"), QStringLiteral("nomiyahoj2"), Member::Hojo,
                dressed(Member::Hojo, 120, Outfit::Casual), twips(3960, 960), twips(3960, 2730),
                kBarTableTop);
    studio.pair(QStringLiteral("nomiyashio"), QStringLiteral("nomiyashi2"), Member::Shio,
                dressed(Member::Shio, 125, Outfit::Casual), twips(120, 960), twips(120, 2870),
                kBarTableTop);
}

void endings(Studio& studio) {
    // Five endings share one recipe: head size 140, blushing, and placed by pair.
    struct Ending {
        const char* body;
        const char* mouth;
        Member heroine;
        QPointF bodyAt;
        QPointF mouthAt;
    };
    const Ending endings[] = {
        {"end_shiho", "end_shiho2", Member::Shiho, twips(1080, 0), twips(3240, 2200)},
        {"end_mako", "end_mako2", Member::Mako, twips(600, 0), twips(3220, 2280)},
        {"end_coco", "end_coco2", Member::Coco, twips(1680, 0), twips(3120, 2500)},
        {"end_naho", "end_naho2", Member::Naho, twips(840, 0), twips(3220, 2370)},
        {"end_hojo", "end_hojo2", Member::Hojo, twips(1200, 0), twips(3300, 2820)},
    };
    for (const Ending& ending : endings) {
        Pose pose = atWork(ending.heroine, {}, 140);
        pose.blush = true;
        studio.pair(QString::fromLatin1(ending.body), QString::fromLatin1(ending.mouth),
                    ending.heroine, pose, ending.bodyAt, ending.mouthAt);
    }
    // The property-section heroine's overlay also serves the education-section heroine's
    // ending, at its own position: both faces are built around the one mouth.
    const QPointF sumireMouthAt = twips(3200, 2300);
    const QPointF shioMouthAt = twips(3210, 2420);
    Pose sumire = atWork(Member::Sumire, {}, 130);
    sumire.blush = true;
    // The mouth sits 22 right of and 8.5 below the overlay's corner, (213.3, 153.3) in pixels,
    // which puts it at (235.3, 161.8).
    sumire.mouth = sumireMouthAt + QPointF(22, 8.5);
    studio.body(QStringLiteral("end_sumire"), Member::Sumire, sumire, twips(1080, 0));
    studio.mouth(QStringLiteral("end_sumire2"), sumire, sumireMouthAt);
    Pose shio = atWork(Member::Shio, {}, 130);
    shio.blush = true;
    // The same offset from the second position: (214, 161.3) plus (22, 8.5) gives (236, 169.8).
    // Both heads are size 130, so the one overlay fits both faces.
    shio.mouth = sumire.mouth - sumireMouthAt + shioMouthAt;
    studio.body(QStringLiteral("end_shio"), Member::Shio, shio, twips(1560, 0));
}

void scenes(Studio& studio) {
    studio.picture(QStringLiteral("tegami"), letter());
    studio.picture(QStringLiteral("jimusitu"), office());
    studio.picture(QStringLiteral("okujo1"), rooftopWide());
    studio.picture(QStringLiteral("okujo2"), rooftopNear());
    studio.picture(QStringLiteral("jihanki"), vendingCorner());
    studio.picture(QStringLiteral("nomiyabase"), bar());
    studio.picture(QStringLiteral("kyouiku2"), classroomBack());
    studio.picture(QStringLiteral("yakei"), nightView());
    studio.picture(QStringLiteral("pdntroom"), presidentsRoom());

    // Figures that belong to their background, with talking overlays of their own.
    Pose partner = atWork(Member::Kona, {}, 62);
    // With bodyAt at (0, 0) and head 62, the x rule becomes max(62, overlay x + 8.2); for the
    // overlay at (117.3, 54) the mouth lands at (125.5, 59.1).
    partner.mouth = mouthFor({0, 0}, twips(1760, 810), 62, 1.0);
    Pose naho = atWork(Member::Naho, {}, 62);
    naho.mouth = mouthFor({0, 0}, twips(6240, 990), 62, 1.0);
    // The background draws both figures with these poses, so their mouths match the overlays made
    // next.
    studio.picture(QStringLiteral("p42situ1"), kitchenette(partner, naho));
    studio.mouth(QStringLiteral("p42_m1"), partner, twips(1760, 810));
    studio.mouth(QStringLiteral("p42_m2"), naho, twips(6240, 990));
    studio.picture(QStringLiteral("cocopowa"), daydreamOf(Member::Coco));

    Pose instructor = atWork(Member::Shio, {}, 80);
    instructor.mouth = mouthFor({0, 0}, twips(4750, 1550), 80, 1.0);
    // The classroom draws the instructor with the pose whose mouth kyouiku3 was placed for.
    studio.picture(QStringLiteral("kyouiku1"), classroomFront(instructor));
    studio.mouth(QStringLiteral("kyouiku3"), instructor, twips(4750, 1550));

    const QPointF presidentMouthAt = twips(2790, 3360);
    // The grille's centre is 30 right of and 12 below the overlay's corner: (186, 224) plus that
    // gives (216, 236), and the body picture from (48, 56) is 308 pixels wide.
    const QPointF presidentMouth = presidentMouthAt + QPointF(30, 12);
    studio.picture(QStringLiteral("presi1"), presidentRobot(twips(720, 840), presidentMouth));
    studio.picture(QStringLiteral("presi2"),
                   presidentRobotTalking(presidentMouthAt, presidentMouth));
    studio.picture(QStringLiteral("theend"), theEnd());

    const Member heroines[] = {Member::Shiho, Member::Sumire, Member::Mako, Member::Coco,
                               Member::Naho,  Member::Shio,   Member::Hojo, Member::Kona};
    const char* names[] = {"shiho", "sumire", "mako", "coco", "naho", "shio", "hojo", "kona"};
    // The two arrays pair by index: each heroine's epilogue is keyed last_ followed by the name in
    // the same place.
    for (int i = 0; i < 8; ++i)
        studio.picture(QStringLiteral("last_") + QLatin1String(names[i]), epilogue(heroines[i]));
}

} // namespace

void makeStoryPictures(const PictureSink& sink) {
    Studio studio(sink);
    // Each group only hands pictures to the sink, so the call order decides only the order in
    // which the sink receives them.
    scenes(studio);
    partner(studio);
    rooftop(studio);
    barNights(studio);
    endings(studio);
}

} // namespace art
