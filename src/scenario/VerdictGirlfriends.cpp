/*
 * Plays the scene in which the girlfriend named by EndingHeroine steps forward in the president's
 * room. For heroines 1 to 7, the dispatcher shows her figure from the table and then runs her
 * scene. Each scene has her claim the player and recall an earlier chapter; then the partner
 * congratulates him and the robot concedes. Heroine 8, the partner, places her own figure and
 * music inside her scene, and any other value plays nothing.
 */
#include "scenario/VerdictGirlfriends.h"
#include "scenario/Speakers.h"

#include "scenario/Stage.h"
#include "ui/Lines.h"

#include <array>

// The girlfriend who steps forward in the president's room, one scene per heroine.
namespace QVN {
namespace {

// By EndingHeroine 1 to 8. 詩織 has no talking overlay of her own in this scene and borrows
// すみれ's, placed on her face.
constexpr std::array<Figure, 8> kGirlfriends{{
    {"end_shiho", 1080, 0, "end_shiho2", 3240, 2200},
    {"end_sumire", 1080, 0, "end_sumire2", 3200, 2300},
    {"end_mako", 600, 0, "end_mako2", 3220, 2280},
    {"end_coco", 1680, 0, "end_coco2", 3120, 2500},
    {"end_naho", 840, 0, "end_naho2", 3220, 2370},
    {"end_shio", 1560, 0, "end_sumire2", 3210, 2420},
    {"end_hojo", 1200, 0, "end_hojo2", 3300, 2820},
    {"end_kona", 480, 0, "sasikona2", 3020, 2420},
}};

// Reads row heroine - 1 of the table, so heroine 1 reads row 0 and heroine 8 reads row 7. The
// shown callers pass only 1 to 8.
void stepForward(Int16 heroine) {
    showFigure(kGirlfriends[static_cast<std::size_t>(heroine - 1)]);
}

// Recalls the rooftop chapter. The player guesses that the partner contacted her the night before.
void shiho(const QString& kun) {
    using Speaker::Shiho;
    ShowSpeech(Shiho, "はーい！　" + PlayerFamilyName + "部長の彼女は、このわたしでーす！");
    ShowPlayerLine("シホリン!?");
    ShowPresidentLine("人事課の野々宮くん……！");
    ShowSpeech(
        Shiho,
        "屋上でボールを投げそこねたあの日から、ずっと気になってたんです。一生懸命な人だなって。");
    ShowPartnerLine(kun + "、よかったね！");
    ShowPlayerLine("小夏……さては、ゆうべ俺の好みを聞き出したあとで、シホリンに連絡してたな？");
    ShowPresidentLine("ムムム……人事の人間に推されては、認めざるをえまイ……。");
}

// Recalls his home run on the rooftop and speaks for the property section. The player ties this to
// the partner's question in front of the night view.
void sumire(const QString& kun) {
    using Speaker::Sumire;
    ShowSpeech(Sumire, "お待ちになって。" + PlayerFamilyName + "部長の恋人は、わたくしですわ。");
    ShowPlayerLine("すみれさん!?");
    ShowPresidentLine("管財課の桐生くん……！");
    ShowSpeech(Sumire, "あの見事なホームランを、自分で取りに走ってくださった背中……。あの日から、お"
                       "慕いしておりましたの。");
    ShowSpeech(Sumire, "こんなに誠実な方を不合格にするなんて、管財課として見過ごせませんわ。");
    ShowPartnerLine(kun + "、おめでとう！");
    ShowPlayerLine("小夏……ゆうべ夜景の前で俺のタイプを聞いたのは、このためだったのか。");
    ShowPresidentLine("ムゥ……ワタシのデータベースも、まだまだ甘いということカ……。");
}

// Recalls helping him up on the rooftop and vouches for his expense claims as the accounting
// section.
void makoto(const QString& kun) {
    using Speaker::Makoto;
    ShowSpeech(Makoto,
               "失礼します。" + PlayerFamilyName + "部長とお付き合いしているのは、わたしです。");
    ShowPlayerLine("大河内さん!?");
    ShowPresidentLine("経理課の大河内くん……！");
    ShowSpeech(Makoto, "屋上で派手に転んだ部長に手を貸したあの日から、放っておけなくなりました。");
    ShowPlayerLine("大河内さん……。");
    ShowSpeech(Makoto, "それに部長の経費精算は、いつも一円の狂いもありません。信用できる人です。");
    ShowPartnerLine("よかったね、" + kun + "！");
    ShowPlayerLine("小夏……ゆうべ俺と別れたあとで、大河内さんに連絡してくれたのか。");
    ShowPresidentLine("ムム……経理のお墨付きとあっては、数字の上でも文句はつけられン……。");
}

// Recalls the karaoke night and his daily greetings at reception.
void kokona(const QString& kun) {
    using Speaker::Kokona;
    ShowSpeech(Kokona, "はーいっ！　" + PlayerFamilyName + "部長の彼女は、ここなでーす！");
    ShowPlayerLine("ここなちゃん!?");
    ShowPresidentLine("受付の二階堂くん……！");
    ShowSpeech(Kokona, "カラオケで、ここなの歌に一生懸命合いの手を入れてくれる部長、すっごくかっこ"
                       "よかったんです！");
    ShowSpeech(Kokona, "それに、受付の前を通るたびに、ちゃんと『おはよう』って言ってくれるし！");
    ShowPlayerLine("ここなちゃん……。");
    ShowPartnerLine("おめでとう、" + kun + "！");
    ShowPlayerLine("小夏、さてはゆうべ帰ってから、ここなちゃんにメールしてたな？");
    ShowPresidentLine("ムゥ……会社の顔である受付嬢に選ばれるとは……負けたヨ。");
}

// Recalls the karaoke night and his care about overtime. The partner calls her by her first name.
void naho(const QString& kun) {
    using Speaker::Naho;
    ShowSpeech(Naho, "あ、あの……！　" + PlayerFamilyName + "部長の彼女は……わ、わたしです！");
    ShowPlayerLine("東雲さん!?");
    ShowPresidentLine("勤労課の東雲くん……！");
    ShowSpeech(
        Naho,
        "カラオケで、わたしの好きなアニソンを一緒に歌ってくれて……すごく、うれしかったんです。");
    ShowPlayerLine("東雲さん……。");
    ShowSpeech(Naho, "部長は、部下の残業のことまで、いつも気にかけてくれる人です。");
    ShowSpeech(Naho, "そんな部長を不合格にするなんて……勤労課が黙っていません！");
    ShowPartnerLine("菜穂ちゃん、よく言った！　" + kun + "、おめでとう！");
    ShowPlayerLine("小夏……ゆうべ俺の答えを聞いて、東雲さんに電話してくれたのか。");
    ShowPresidentLine("ウゥム……勤労課に団体交渉を起こされては、かなわン……。");
}

// Recalls the spreadsheet course from the training day, which matches the answer that made her
// candidate 2.
void shiori(const QString& kun) {
    using Speaker::Shiori;
    ShowSpeech(Shiori, "はーい、ちょっと失礼しますね！　" + PlayerFamilyName +
                           "部長の彼女は、わたしです！");
    ShowPlayerLine("シオちゃん!?");
    ShowPresidentLine("教育課の久留米くん……！");
    ShowSpeech(Shiori, "苦手な表計算に一生懸命取り組む部長を見て、いいなって思ったんです。");
    ShowPlayerLine("シオちゃん……。");
    ShowSpeech(Shiori, "教える側としては、あんなに素直な生徒さん、放っておけませんから。");
    ShowSpeech(Shiori, "部長を育てたのは教育課の誇りでもあるんです。不合格なんて、ありえません！");
    ShowPartnerLine("さすがシオちゃん先生！　" + kun + "、おめでとう！");
    ShowPlayerLine("小夏……ゆうべの話のあとで、シオちゃんに連絡してくれてたんだな。");
    ShowPresidentLine("ムムム……教育課に言われては、研修プログラムの立場がなイ……。");
}

// Recalls the promise made at the bar after the training course, the conversation played when word
// processing was picked.
void sara(const QString& kun) {
    using Speaker::Sara;
    ShowSpeech(Sara, "失礼いたします。" + PlayerFamilyName +
                         "部長とお付き合いしているのは、わたくしです。");
    ShowPlayerLine("北条さん!?");
    ShowPresidentLine("ひ、秘書の北条くん……！　キミまで……！");
    ShowSpeech(
        Sara,
        "講習会の夜、表計算を教えてくださるとお約束くださったときから、気になっておりました。");
    ShowPlayerLine("北条さん……。");
    ShowSpeech(
        Sara, "社長のおそばで多くの管理職候補を見てまいりましたが、部長ほど誠実な方はおりません。");
    ShowSpeech(Sara, "秘書として申し上げます。この方を不合格にするのは、わが社の損失です。");
    ShowPartnerLine("北条さん、かっこいい……！　" + kun + "、おめでとう！");
    ShowPlayerLine("小夏……ゆうべ俺の好みを聞いて、北条さんに頼んでくれたのか。");
    ShowPresidentLine("ムゥ……秘書に見放されては、ワタシの予定が回らなくなル……。");
}

// The robot first reports that it sees no one. Only after that line does her figure step forward
// and the music change, which the verdict chapter leaves to this scene.
void konatsu(const QString& kun) {
    using Speaker::Konatsu;
    ShowPresidentLine("ピピピ……？　ワタシのセンサーには、誰も映っていないゾ。");
    stepForward(8);
    changeMusic("NSelect.mid");
    ShowSpeech(Konatsu, "ここにいます！　" + kun + "の彼女は……わたしです！");
    ShowPresidentLine("春日くん、キミが……!?");
    ShowSpeech(Konatsu, "ゆうべ、" + kun + "が言ってくれたんです。わたしがタイプだって。");
    ShowPresidentLine("ピピ……し、しかしキミは、この研修の……。");
    ShowSpeech(
        Konatsu,
        "研修のパートナー役だってことは、わかってます。でも、この気持ちは研修じゃありません！");
    ShowPresidentLine("ムム……。");
    ShowSpeech(Konatsu, "最初の日から、ずっととなりにいたんだもん。" + kun +
                            "のいいところ、誰よりも知ってます！");
    ShowPresidentLine("……ワタシのデータには、恋心という項目がなかったようダ……。");
}

} // namespace

void playGirlfriendSteppingForward(Int16 heroine) {
    const QString kun = playerKun();
    // Heroine 8 is left out here because her scene shows her figure only after the robot's line.
    if (heroine >= 1 && heroine <= 7)
        stepForward(heroine);
    switch (heroine) {
    case 1:
        shiho(kun);
        break;
    case 2:
        sumire(kun);
        break;
    case 3:
        makoto(kun);
        break;
    case 4:
        kokona(kun);
        break;
    case 5:
        naho(kun);
        break;
    case 6:
        shiori(kun);
        break;
    case 7:
        sara(kun);
        break;
    case 8:
        konatsu(kun);
        break;
    // Values outside 1 to 8 show no figure and play no lines.
    default:
        break;
    }
}

} // namespace QVN
