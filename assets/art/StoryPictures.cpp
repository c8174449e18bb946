#include "StoryPictures.h"

#include "Backgrounds.h"
#include "Paint.h"
#include "Props.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Chapter positions are given in twips; the picture window shows 15 twips per pixel.
QPointF Twips(int left, int top) {
    return {left / 15.0, top / 15.0};
}

// Where a figure's mouth goes so that its talking overlay, placed by the chapter at
// overlayAt, holds the open mouth just inside its top-left corner, while the whole head stays
// inside the body picture that starts at bodyAt. The figure reaches the given number of face
// widths to the left of her mouth (further with twin tails), so that the picture's side never
// cuts through her.
QPointF MouthFor(QPointF bodyAt, QPointF overlayAt, double head, double reach) {
    return {std::max(bodyAt.x() + reach * head, overlayAt.x() + 0.1 * head + 2),
            overlayAt.y() + 0.05 * head + 2};
}

// The bar's table runs across the front of every figure seated at it, level with the table of
// the bar background, so that the two join without a seam.
constexpr double kBarTableTop = 290;

class Studio {
public:
    explicit Studio(const PictureSink& sink) : m_sink(sink) {}

    // A body picture from its chapter position down to the bottom of the picture window.
    void body(const QString& key, Member member, const Pose& pose, QPointF at,
              double tableTop = 0) {
        const double right = std::min<double>(kSceneWidth, pose.mouth.x() + 1.25 * pose.head);
        QImage image = Canvas(int(std::ceil(right - at.x())), int(kSceneHeight - at.y()));
        QPainter p(&image);
        Prepare(p);
        p.translate(-at);
        DrawFigure(p, LookOf(member), pose);
        if (tableTop > 0)
            BarTable(p, QRectF(at.x(), tableTop, right - at.x(), kSceneHeight - tableTop));
        m_sink(key, image);
    }

    void mouth(const QString& key, const Pose& pose, QPointF at) {
        QImage image = Canvas(int(std::ceil(pose.mouth.x() + 0.11 * pose.head - at.x())),
                              int(std::ceil(pose.mouth.y() + 0.07 * pose.head - at.y())));
        QPainter p(&image);
        Prepare(p);
        p.translate(-at);
        DrawOpenMouth(p, pose);
        m_sink(key, image);
    }

    void joy(const QString& key, Member member, const Pose& pose, QPointF at) {
        const double right = std::min<double>(kSceneWidth, pose.mouth.x() + 0.7 * pose.head);
        QImage image = Canvas(int(std::ceil(right - at.x())),
                              int(std::ceil(pose.mouth.y() + 0.4 * pose.head - at.y())));
        QPainter p(&image);
        Prepare(p);
        p.translate(-at);
        DrawJoyfulFace(p, LookOf(member), pose);
        m_sink(key, image);
    }

    // A body and its talking overlay at the positions the chapter gives them.
    Pose pair(const QString& bodyKey, const QString& mouthKey, Member member, Pose pose,
              QPointF bodyAt, QPointF mouthAt, double tableTop = 0) {
        // At the window's left edge the window frames her; elsewhere her tails must fit.
        const bool tails = LookOf(member).style == HairStyle::Twintails && bodyAt.x() > 0;
        const double reach = tails ? 1.4 : 1.0;
        pose.mouth = MouthFor(bodyAt, mouthAt, pose.head, reach);
        body(bodyKey, member, pose, bodyAt, tableTop);
        mouth(mouthKey, pose, mouthAt);
        return pose;
    }

    void picture(const QString& key, const QImage& image) { m_sink(key, image); }

private:
    const PictureSink& m_sink;
};

Pose Dressed(Member member, double head, Outfit outfit, Expression expression = Expression::Smile) {
    Pose pose = AtWork(member, {}, head, expression);
    pose.outfit = outfit;
    return pose;
}

void Partner(Studio& studio) {
    const Pose pose1 =
        studio.pair(QStringLiteral("kona_1"), QStringLiteral("kona1_m"), Member::Kona,
                    AtWork(Member::Kona, {}, 120), Twips(3000, 0), Twips(3000, 1830));
    studio.joy(QStringLiteral("kona_1b"), Member::Kona, pose1, Twips(3000, 0));
    Pose close = AtWork(Member::Kona, {}, 170);
    close.blush = true;
    close.armRaised = true;
    studio.pair(QStringLiteral("kona_2"), QStringLiteral("kona_2b"), Member::Kona, close,
                Twips(1200, 0), Twips(1200, 2820));

    const Pose across =
        studio.pair(QStringLiteral("sasikona"), QStringLiteral("sasikona2"), Member::Kona,
                    AtWork(Member::Kona, {}, 150), Twips(1560, 0), Twips(3200, 2350), kBarTableTop);
    studio.picture(QStringLiteral("sasikona3"),
                   HandsWithGlass(Twips(1560, 3150), across.mouth.x(), kBarTableTop));
    Pose night = AtWork(Member::Kona, {}, 210);
    night.blush = true;
    studio.pair(QStringLiteral("nightkona"), QStringLiteral("nightkona2"), Member::Kona, night,
                Twips(1080, 0), Twips(3720, 3600));
    Pose burst = AtWork(Member::Kona, {}, 165, Expression::Pout);
    burst.armRaised = true;
    studio.pair(QStringLiteral("konadoon"), QStringLiteral("konadoon2"), Member::Kona, burst,
                Twips(480, 0), Twips(3080, 2550));
    studio.picture(QStringLiteral("konadoon3"), BurstingIn(Twips(480, 0)));
    studio.pair(QStringLiteral("nomiyakona1"), QStringLiteral("nomiyakona2"), Member::Kona,
                Dressed(Member::Kona, 60, Outfit::Casual), Twips(5280, 0), Twips(5280, 1750),
                kBarTableTop);

    // Her ending picture shares its talking overlay with the picture across the table.
    Pose ending = AtWork(Member::Kona, {}, across.head);
    ending.blush = true;
    ending.mouth = across.mouth - Twips(3200, 2350) + Twips(3020, 2420);
    studio.body(QStringLiteral("end_kona"), Member::Kona, ending, Twips(480, 0));
}

void Rooftop(Studio& studio) {
    Pose volley = Dressed(Member::Shiho, 90, Outfit::Sport);
    volley.armRaised = true;
    studio.pair(QStringLiteral("shihovb"), QStringLiteral("sh_m"), Member::Shiho, volley,
                Twips(960, 0), Twips(3380, 1320));
    studio.pair(QStringLiteral("shihorin"), QStringLiteral("shiho_m"), Member::Shiho,
                AtWork(Member::Shiho, {}, 160), Twips(960, 0), Twips(2880, 2520));
    studio.pair(QStringLiteral("sumire"), QStringLiteral("sumire_m"), Member::Sumire,
                AtWork(Member::Sumire, {}, 150), Twips(2520, 0), Twips(2520, 2423));
    studio.pair(QStringLiteral("mako"), QStringLiteral("mako_m"), Member::Mako,
                AtWork(Member::Mako, {}, 100), Twips(1320, 240), Twips(3400, 1680));
    studio.picture(QStringLiteral("vball"), Volleyball(40));
}

void BarNights(Studio& studio) {
    studio.pair(QStringLiteral("nomiyacoco"), QStringLiteral("nomiyacoc2"), Member::Coco,
                Dressed(Member::Coco, 150, Outfit::Casual), Twips(0, 0), Twips(1450, 2350),
                kBarTableTop);
    studio.pair(QStringLiteral("nomiyanaho"), QStringLiteral("nomiyanah2"), Member::Naho,
                Dressed(Member::Naho, 130, Outfit::Casual), Twips(3600, 240), Twips(5250, 2230),
                kBarTableTop);
    studio.pair(QStringLiteral("nomiyahojo"), QStringLiteral("nomiyahoj2"), Member::Hojo,
                Dressed(Member::Hojo, 120, Outfit::Casual), Twips(3960, 960), Twips(3960, 2730),
                kBarTableTop);
    studio.pair(QStringLiteral("nomiyashio"), QStringLiteral("nomiyashi2"), Member::Shio,
                Dressed(Member::Shio, 125, Outfit::Casual), Twips(120, 960), Twips(120, 2870),
                kBarTableTop);
}

void Endings(Studio& studio) {
    struct Ending {
        const char* body;
        const char* mouth;
        Member heroine;
        QPointF bodyAt;
        QPointF mouthAt;
    };
    const Ending endings[] = {
        {"end_shiho", "end_shiho2", Member::Shiho, Twips(1080, 0), Twips(3240, 2200)},
        {"end_mako", "end_mako2", Member::Mako, Twips(600, 0), Twips(3220, 2280)},
        {"end_coco", "end_coco2", Member::Coco, Twips(1680, 0), Twips(3120, 2500)},
        {"end_naho", "end_naho2", Member::Naho, Twips(840, 0), Twips(3220, 2370)},
        {"end_hojo", "end_hojo2", Member::Hojo, Twips(1200, 0), Twips(3300, 2820)},
    };
    for (const Ending& ending : endings) {
        Pose pose = AtWork(ending.heroine, {}, 140);
        pose.blush = true;
        studio.pair(QString::fromLatin1(ending.body), QString::fromLatin1(ending.mouth),
                    ending.heroine, pose, ending.bodyAt, ending.mouthAt);
    }
    // The property-section heroine's overlay also serves the education-section heroine's
    // ending, at its own position: both faces are built around the one mouth.
    const QPointF sumireMouthAt = Twips(3200, 2300);
    const QPointF shioMouthAt = Twips(3210, 2420);
    Pose sumire = AtWork(Member::Sumire, {}, 130);
    sumire.blush = true;
    sumire.mouth = sumireMouthAt + QPointF(22, 8.5);
    studio.body(QStringLiteral("end_sumire"), Member::Sumire, sumire, Twips(1080, 0));
    studio.mouth(QStringLiteral("end_sumire2"), sumire, sumireMouthAt);
    Pose shio = AtWork(Member::Shio, {}, 130);
    shio.blush = true;
    shio.mouth = sumire.mouth - sumireMouthAt + shioMouthAt;
    studio.body(QStringLiteral("end_shio"), Member::Shio, shio, Twips(1560, 0));
}

void Scenes(Studio& studio) {
    studio.picture(QStringLiteral("tegami"), Letter());
    studio.picture(QStringLiteral("jimusitu"), Office());
    studio.picture(QStringLiteral("okujo1"), RooftopWide());
    studio.picture(QStringLiteral("okujo2"), RooftopNear());
    studio.picture(QStringLiteral("jihanki"), VendingCorner());
    studio.picture(QStringLiteral("nomiyabase"), Bar());
    studio.picture(QStringLiteral("kyouiku2"), ClassroomBack());
    studio.picture(QStringLiteral("yakei"), NightView());
    studio.picture(QStringLiteral("pdntroom"), PresidentsRoom());

    // Figures that belong to their background, with talking overlays of their own.
    Pose partner = AtWork(Member::Kona, {}, 62);
    partner.mouth = MouthFor({0, 0}, Twips(1760, 810), 62, 1.0);
    Pose naho = AtWork(Member::Naho, {}, 62);
    naho.mouth = MouthFor({0, 0}, Twips(6240, 990), 62, 1.0);
    studio.picture(QStringLiteral("p42situ1"), Kitchenette(partner, naho));
    studio.mouth(QStringLiteral("p42_m1"), partner, Twips(1760, 810));
    studio.mouth(QStringLiteral("p42_m2"), naho, Twips(6240, 990));
    studio.picture(QStringLiteral("cocopowa"), DaydreamOf(Member::Coco));

    Pose instructor = AtWork(Member::Shio, {}, 80);
    instructor.mouth = MouthFor({0, 0}, Twips(4750, 1550), 80, 1.0);
    studio.picture(QStringLiteral("kyouiku1"), ClassroomFront(instructor));
    studio.mouth(QStringLiteral("kyouiku3"), instructor, Twips(4750, 1550));

    const QPointF presidentMouthAt = Twips(2790, 3360);
    const QPointF presidentMouth = presidentMouthAt + QPointF(30, 12);
    studio.picture(QStringLiteral("presi1"), PresidentRobot(Twips(720, 840), presidentMouth));
    studio.picture(QStringLiteral("presi2"),
                   PresidentRobotTalking(presidentMouthAt, presidentMouth));
    studio.picture(QStringLiteral("theend"), TheEnd());

    const Member heroines[] = {Member::Shiho, Member::Sumire, Member::Mako, Member::Coco,
                               Member::Naho,  Member::Shio,   Member::Hojo, Member::Kona};
    const char* names[] = {"shiho", "sumire", "mako", "coco", "naho", "shio", "hojo", "kona"};
    for (int i = 0; i < 8; ++i)
        studio.picture(QStringLiteral("last_") + QLatin1String(names[i]), Epilogue(heroines[i]));
}

} // namespace

void MakeStoryPictures(const PictureSink& sink) {
    Studio studio(sink);
    Scenes(studio);
    Partner(studio);
    Rooftop(studio);
    BarNights(studio);
    Endings(studio);
}

} // namespace art
