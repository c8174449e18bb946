/*
 * Builds the four narration lines that close each heroine's epilogue, inserting the player's names
 * and company names where a line needs them; closingNarration picks the builder by heroine number.
 * Some lines hold a "\r\n", so one entry shows as two lines.
 */
#include "endings/ClosingNarration.h"

#include "scenario/CompanyWording.h"

namespace QVN {
namespace {

// Uses only the given name, in the second line.
QStringList shiho(const ClosingNames& n) {
    return {QStringLiteral("夕暮れの海辺。俺は志保と並んで、波打ち際を歩いていた。"),
            QStringLiteral("「人事の仕事ってね、人と人をつなぐことなんだよ。\r\nだから") +
                n.givenName + QStringLiteral("さんとわたしがつながったのも、お仕事の成果かな」"),
            QStringLiteral("そう言っていたずらっぽく笑うシホリンの髪を、潮風がやさしく揺らす。"),
            QStringLiteral("つないだ手は、会社で交わすどんな握手よりも温かかった。")};
}

// The given name appears only in the last line.
QStringList sumire(const ClosingNames& n) {
    return {QStringLiteral("日曜日、俺はすみれに誘われて、花の咲きそろう庭園を訪れた。"),
            QStringLiteral("「草花も備品と同じですわ。大事なものほど、毎日きちんと手入れしなくては"
                           "いけませんの」"),
            QStringLiteral("花壇の前にしゃがみこむと、すみれは紫の小さな花にそっと触れた。"),
            QStringLiteral("「この花、わたくしと同じ名前ですのよ。……") + n.givenName +
                QStringLiteral("さんも、大事にしてくださいましね」")};
}

// The given name opens the second line.
QStringList mako(const ClosingNames& n) {
    return {
        QStringLiteral("決算を乗り切った週末、俺は真琴と静かな喫茶店にいた。"),
        QStringLiteral("「") + n.givenName +
            QStringLiteral("さん、経費では落ちないものもあるんですよ。たとえば、この時間とか」"),
        QStringLiteral("そう言って伝票をそっと自分のほうへ引き寄せる真琴の頬は、少し赤い。"),
        QStringLiteral("一円の誤差も見逃さない彼女が、俺と過ごす時間だけは、"
                       "勘定をしないことにしているらしい。")};
}

// The given name appears in the first and the last line.
QStringList coco(const ClosingNames& n) {
    return {QStringLiteral("「") + n.givenName +
                QStringLiteral("さん、次はあれに乗りましょう！」\r\n夕暮れの遊園地に、ここなの"
                               "元気な声が響く。"),
            QStringLiteral("受付で誰にでも向けられるその笑顔も、今日は俺ひとりのものだ。"),
            QStringLiteral("観覧車のてっぺんで、ここなは少しだけ照れたように言った。"),
            QStringLiteral("「ここなパワー、これからは") + n.givenName +
                QStringLiteral("さん専用ですからね！」")};
}

// Uses no personal name; the new company's name goes through companyOf into the first line.
QStringList naho(const ClosingNames& n) {
    return {QStringLiteral("「") + companyOf(n.newCompany) +
                QStringLiteral("勤労課として言わせてもらいます。働きすぎです」"),
            QStringLiteral("菜穂はそう言うと、俺の残業申請をひょいと取り上げた。"),
            QStringLiteral("代わりに連れ出されたのは、提灯の灯りがともる夏祭りの夜だった。"),
            QStringLiteral("夜空に花火が咲く。\r\n「休むのも仕事のうちですよ。……わたしと一緒なら、"
                           "なおさらです」")};
}

// The given name appears only in the third line.
QStringList shio(const ClosingNames& n) {
    return {QStringLiteral("仕事帰りに図書館で待ち合わせるのが、俺と詩織の習慣になった。"),
            QStringLiteral("「次の研修の資料、一緒に探してくれますか？」\r\nシオちゃんが小声で"
                           "ささやく。"),
            QStringLiteral("「") + n.givenName +
                QStringLiteral("さんにも、まだまだ教えてあげたいことがあるんですからね」"),
            QStringLiteral("書架の間に差しこむ夕日の中で、二人だけの特別な補習は今日も続く。")};
}

// Unlike most others, this one addresses the player by the family name.
QStringList hojo(const ClosingNames& n) {
    return {
        QStringLiteral("夜景の見えるレストラン。窓の向こうに、街の灯りがどこまでも広がっている。"),
        QStringLiteral("「社長の予定は分刻みですけれど……」\r\n紗良はそう言って、手帳をぱたんと"
                       "閉じた。"),
        QStringLiteral("「") + n.familyName +
            QStringLiteral("さんとの時間だけは、いつでも一番に空けてあります」"),
        QStringLiteral("有能な秘書が誰にも見せない、やわらかな笑顔がそこにあった。")};
}

// Each company name goes through companyOr with its own fixed fallback phrase; the family name
// appears in the third line.
QStringList kona(const ClosingNames& n) {
    return {QStringLiteral("満開の桜の下を、俺は小夏と並んで歩いていた。"),
            companyOr(n.oldCompany, QStringLiteral("前の会社")) + QStringLiteral("を辞めて") +
                companyOr(n.newCompany, QStringLiteral("新しい会社")) +
                QStringLiteral("の門をくぐったあの日、となりの席にいたのが彼女だった。"),
            QStringLiteral("「") + n.familyName +
                QStringLiteral("くん、これからもずーっと、わたしがパートナーですからね！」"),
            QStringLiteral("舞い散る花びらの中で、小夏の笑顔はどんな春よりもまぶしかった。")};
}

} // namespace

// Heroine numbers 1 to 8 map to the builders in this order; any other number, such as 0 or 9,
// returns an empty list.
QStringList closingNarration(int heroine, const ClosingNames& names) {
    switch (heroine) {
    case 1:
        return shiho(names);
    case 2:
        return sumire(names);
    case 3:
        return mako(names);
    case 4:
        return coco(names);
    case 5:
        return naho(names);
    case 6:
        return shio(names);
    case 7:
        return hojo(names);
    case 8:
        return kona(names);
    default:
        return {};
    }
}

} // namespace QVN
