/*
 * Turns manifest lines into picture requests, and draws each request by looking for keywords in
 * its lower-cased name and description. drawBuiltIn tries four matchers in a fixed order: icon,
 * special, cast, then scenery. The first one that returns an image wins. If none does, it draws a
 * word card. The order matters because an earlier matcher claims words that a later one would also
 * accept: a request that mentions "dice" and a cast member is drawn as a die. Several helpers read
 * the last digit of the name to pick a frame, a pip count or one member of a series.
 */
#include "WindowPictures.h"

#include "Backgrounds.h"
#include "Icons.h"
#include "Props.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <optional>

namespace art {

// The error text is dereferenced without a check, so callers must pass a valid string. Messages
// are appended to it, never replace it, so one string can collect the problems of several
// manifests.
std::vector<BuiltInRequest> readManifest(const QString& path, QString* error) {
    std::vector<BuiltInRequest> requests;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error += path + QStringLiteral(": cannot be read\n");
        return requests;
    }
    // The name is one run of non-space characters, then the size, then an optional description.
    // For example, "btn_ok 32x16 an OK button" gives name btn_ok, size 32×16 and description "an
    // OK button". A number too large for int converts to 0.
    static const QRegularExpression line(QStringLiteral(R"(^(\S+)\s+(\d+)x(\d+)\s*(.*)$)"));
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        // Counts every line, blank and comment lines included, so reported line numbers match the
        // file.
        ++number;
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            *error += QStringLiteral("%1:%2: not \"<name> <width>x<height> <what it shows>\"\n")
                          .arg(path)
                          .arg(number);
            continue;
        }
        requests.push_back({match.captured(1),
                            QSize(match.captured(2).toInt(), match.captured(3).toInt()),
                            match.captured(4)});
    }
    return requests;
}

namespace {

// The words of a request, lower-cased, to choose a drawing by.
struct Words {
    // Only the name, for tests that the description must not trigger.
    QString name;
    // Name and description joined by a space; has() tests for a substring, not a whole word.
    QString all;
    bool has(const char* word) const { return all.contains(QString::fromUtf8(word)); }
    // Tries the words left to right and stops at the first one present.
    template <class... More> bool any(const char* word, More... more) const {
        if (has(word))
            return true;
        if constexpr (sizeof...(more) > 0)
            return any(more...);
        return false;
    }
};

// The last digit of the name: which frame or which one of a series it is.
int frameOf(const QString& name) {
    // For example, "dice_12" gives 2, and a name without digits gives 0.
    for (int i = name.size() - 1; i >= 0; --i)
        if (name[i].isDigit())
            return name[i].digitValue();
    return 0;
}

// The first match in this fixed order wins, so a request that mentions two members gets the
// earlier one. The player token looks at the name only: "me_1" or "face_me" match, "menu" does
// not.
std::optional<Member> memberIn(const Words& w) {
    static const QRegularExpression playerToken(QStringLiteral(R"((^|_)me(\d|_|$))"));
    if (w.any("shiho", "志保", "人事", "personnel"))
        return Member::Shiho;
    if (w.any("sumire", "すみれ", "管財", "property"))
        return Member::Sumire;
    if (w.any("mako", "真琴", "経理", "accounting"))
        return Member::Mako;
    if (w.any("coco", "ここな", "受付", "reception"))
        return Member::Coco;
    if (w.any("naho", "菜穂", "勤労", "labour", "labor"))
        return Member::Naho;
    if (w.any("shio", "詩織", "教育", "education", "instructor"))
        return Member::Shio;
    if (w.any("hojo", "紗良", "秘書", "secretary"))
        return Member::Hojo;
    if (w.any("kona", "小夏", "partner"))
        return Member::Kona;
    if (w.any("boss", "jyousi", "上司"))
        return Member::Boss;
    if (w.any("player", "主人公", "あなた") || playerToken.match(w.name).hasMatch())
        return Member::Player;
    return std::nullopt;
}

// Stretches without keeping the aspect ratio, and returns the image untouched when the size
// already fits.
QImage scaled(const QImage& image, QSize size) {
    if (image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An explicit count such as "4 pips" wins. Otherwise the name's last digit is used if it is 1 to
// 6: "dice5" gives 5, while "dice0" gives nothing.
std::optional<int> pipsIn(const Words& w) {
    static const QRegularExpression pips(QStringLiteral(R"((\d)\s*pips?)"));
    const QRegularExpressionMatch match = pips.match(w.all);
    if (match.hasMatch())
        return match.captured(1).toInt();
    const int frame = frameOf(w.name);
    if (frame >= 1 && frame <= 6)
        return frame;
    return std::nullopt;
}

// Tested as +1, then +2, then ×2. Words such as "no modifier" match none of them and give an empty
// label.
QString modifierLabel(const Words& w) {
    if (w.any("+1", "plus1", "plus 1", "plusone"))
        return QStringLiteral("+1");
    if (w.any("+2", "plus2", "plus 2", "plustwo"))
        return QStringLiteral("+2");
    if (w.any("×2", "x2", "double", "times"))
        return QStringLiteral("×2");
    return {};
}

// A dice request with neither a modifier word nor a pip count falls through to the tests below.
std::optional<QImage> icon(const Words& w, QSize size) {
    if (w.any("phone", "電話"))
        return phoneMark(size);
    if (w.any("dice", "die ", "サイコロ", "ダイス")) {
        if (w.any("modifier", "bonus"))
            return modifier(size, modifierLabel(w));
        if (const std::optional<int> pips = pipsIn(w))
            return diceFace(size, *pips);
    }
    if (w.any("modifier", "+1", "+2", "×2", "no modifier"))
        return modifier(size, modifierLabel(w));
    if (w.any("clap", "手拍子", "拍手"))
        return clapIcon(size);
    if (w.any("tambourine", "タンバリン"))
        return tambourineIcon(size);
    if (w.any("shout", "掛け声", "叫"))
        return shoutIcon(size);
    return std::nullopt;
}

// 1 resting, 2 punching the card, 3 the rare frame: by the words, else by the number.
int timeRecorderFrame(const Words& w) {
    if (w.has("rare"))
        return 3;
    if (w.any("alternate", "punch"))
        return 2;
    if (w.has("rest"))
        return 1;
    const int frame = frameOf(w.name);
    // Digits 1 to 3 are used as they are; any other digit moves up by one, so 0 gives 1.
    return frame >= 1 && frame <= 3 ? frame : frame + 1;
}

// Pixels to leave transparent at the right, where a window's controls overlap the picture.
int transparentMargin(const Words& w) {
    static const QRegularExpression margin(QStringLiteral(R"(rightmost (\d+) pixels)"));
    const QRegularExpressionMatch match = margin.match(w.all);
    // Read from a phrase such as "rightmost 12 pixels"; 0 when the description has none.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The volleyball colleagues as their descriptions ask, else the three rooftop heroines.
Member colleagueOf(const Words& w) {
    if (w.any("older", "glasses"))
        return Member::Boss;
    if (w.has("woman"))
        return Member::Sumire;
    if (w.has(" man"))
        return Member::Player;
    const Member circle[] = {Member::Sumire, Member::Shiho, Member::Mako};
    // Name digit 1 picks the first of the three, 2 the second, 3 and 0 the third.
    return circle[(frameOf(w.name) + 2) % 3];
}

// Pictures whose own words say what they are, even when they show one of the cast.
std::optional<QImage> special(const Words& w, QSize size) {
    // Tested on the name alone.
    if (w.name.contains(QStringLiteral("setting")) || w.name.contains(QStringLiteral("setprop")))
        return settingsBackdrop(size);
    if (w.any("witch", "魔女"))
        return witch(size);
    static const QRegularExpression you(QStringLiteral(R"(\byou\b)"));
    if (w.any("train", "電車") || you.match(w.all).hasMatch())
        return trainYou(size);
    if (w.any("timecard", "time-card", "time card", "タイムカード", "recorder")) {
        static const QRegularExpression strip(QStringLiteral("deco|strip|stamp"));
        // A name with deco, strip or stamp, or a non-square size, gets the strip; only a square
        // request gets the recorder.
        if (strip.match(w.name).hasMatch() || size.width() != size.height())
            return timeCardStrip(size);
        return timeRecorder(size, timeRecorderFrame(w), transparentMargin(w));
    }
    if (w.any("clear", "クリア"))
        return clearPicture(size, size.height() < size.width() * 0.6);
    // Ball and hand by their names: descriptions mention ball games and handwriting too.
    if (w.name.contains(QStringLiteral("ball")) && size.width() == size.height())
        return volleyball(size.width());
    if (w.name.contains(QStringLiteral("hand")) && size.width() > size.height())
        return tossingHand(size);
    if (w.any("bouquet", "花束"))
        return partnerWithBouquet(size);
    return std::nullopt;
}

std::optional<QImage> scenery(const Words& w, QSize size) {
    // These rooms are drawn at their own size and then stretched; the bouquet is drawn at the
    // requested size.
    if (w.any("karaoke", "カラオケ"))
        return scaled(karaokeRoom(), size);
    if (w.any("yamate", "word-chain", "word chain", "wordchain", "山手線"))
        return scaled(partyRoom(), size);
    if (w.any("deco", "飾り"))
        return bouquet(size);
    if (w.any("office", "事務所"))
        return scaled(office(), size);
    return std::nullopt;
}

std::optional<QImage> cast(const Words& w, QSize size) {
    // Colleagues are handled before named members, so a colleague description that mentions a
    // member still gets colleagueOf's choice.
    if (w.any("colleague")) {
        const Outfit outfit = w.any("shirt", "sleeve")   ? Outfit::Blouse
                              : w.any("uniform", "vest") ? Outfit::Vest
                                                         : Outfit::Sport;
        return fullFigure(size, colleagueOf(w), outfit, true);
    }
    const std::optional<Member> member = memberIn(w);
    // With no member named, "piece" alone gives the player's piece. Any mention of "work" gives a
    // work piece that alternates with the parity of the name's digit, so "work3" gives 1.
    if (!member && w.any("piece", "work")) {
        if (w.has("piece") && !w.has("work"))
            return piece(size, Member::Player, frameOf(w.name));
        return workPiece(size, frameOf(w.name) % 2);
    }
    if (!member)
        return std::nullopt;
    // Requests 24 pixels wide or less are treated as board pieces.
    if (size.width() <= 24)
        return piece(size, *member, frameOf(w.name));
    const Outfit outfit = w.any("volley", "バレー")                          ? Outfit::Sport
                          : w.any("bar", "party", "yamate", "word", "drink") ? Outfit::Casual
                                                                             : lookOf(*member).work;
    // Pictures at least twice as tall as wide, such as 100×200, are drawn as full figures;
    // anything squatter is a portrait.
    if (size.height() >= 2 * size.width())
        return fullFigure(size, *member, outfit, false);
    // Glass is matched as a whole word, so "glasses" in a description adds no drink.
    const Drink drink = w.any("beer", "mug") ? Drink::Beer
                        : w.has("cocktail")  ? Drink::Cocktail
                        : QRegularExpression(QStringLiteral(R"(\bglass\b)")).match(w.all).hasMatch()
                            ? Drink::Glass
                            : Drink::None;
    return portrait(size, *member, outfit, drink);
}

} // namespace

QImage drawBuiltIn(const BuiltInRequest& request) {
    const Words words{request.name.toLower(),
                      request.name.toLower() + QLatin1Char(' ') + request.description.toLower()};
    QImage image;
    if (std::optional<QImage> drawn = icon(words, request.size))
        image = *drawn;
    else if (std::optional<QImage> drawn = special(words, request.size))
        image = *drawn;
    else if (std::optional<QImage> figure = cast(words, request.size))
        image = *figure;
    else if (std::optional<QImage> scene = scenery(words, request.size))
        image = *scene;
    else
        image = wordCard(request.size,
                         request.description.isEmpty() ? request.name : request.description);
    // Rescaling here guarantees the requested size even when a drawing or a room comes out at
    // another size.
    return scaled(image, request.size);
}

} // namespace art
