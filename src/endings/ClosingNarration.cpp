#include "endings/ClosingNarration.h"

namespace QVN {
namespace {

QStringList shiho(const ClosingNames& n) {
    return {QStringLiteral("日曜日の午後。") + n.familyName +
                QStringLiteral("は志保と並んで、海の見える公園を歩いていた。"),
            QStringLiteral("「人事の仕事ってね、人と人をつなぐことなんだって。\r\nだから、") +
                n.givenName + QStringLiteral("さんとわたしがつながったのも、お仕事の成果かな」"),
            QStringLiteral("そう言っていたずらっぽく笑うシホリンの髪を、潮風がやさしく揺らす。"),
            QStringLiteral("つないだ手は、会社で交わすどんな握手よりも温かかった。")};
}

QStringList sumire(const ClosingNames& n) {
    return {QStringLiteral("仕事帰り、") + n.familyName +
                QStringLiteral("はすみれに誘われて、駅前の小さな花屋に立ち寄った。"),
            QStringLiteral("「備品と同じです。大事なものは、毎日ちゃんと手入れしないと」"),
            QStringLiteral("すみれが選んだのは、自分と同じ名前の、紫の小さな花の鉢だった。"),
            QStringLiteral("二人で暮らし始めた部屋の窓辺で、その花は今日も静かに咲いている。")};
}

QStringList mako(const ClosingNames& n) {
    return {QStringLiteral("決算を乗り切った週末、") + n.familyName +
                QStringLiteral("は真琴と静かな喫茶店にいた。"),
            QStringLiteral("「経費では落ちないものもあるんですよ。たとえば、この時間とか」"),
            QStringLiteral("そう言って伝票をそっと自分のほうへ引き寄せる真琴の頬は、少し赤い。"),
            QStringLiteral("一円の誤差も見逃さない彼女が、") + n.familyName +
                QStringLiteral("と過ごす時間だけは、勘定をしないことにしているらしい。")};
}

QStringList coco(const ClosingNames& n) {
    return {QStringLiteral("「おはようございます、") + n.familyName +
                QStringLiteral("さん！」\r\n受付から、今日もここなの元気な声が飛んでくる。"),
            QStringLiteral("誰にでも向けられるその笑顔も、仕事が終われば") + n.familyName +
                QStringLiteral("ひとりのものだ。"),
            QStringLiteral("「今度のお休みは遊園地ですよ！ ここなパワー、全開で行きますからね！」"),
            QStringLiteral("振り回されるのも悪くない。") + n.familyName +
                QStringLiteral("は手帳の休日に、大きな丸をつけた。")};
}

QStringList naho(const ClosingNames& n) {
    return {QStringLiteral("「") + n.newCompany +
                QStringLiteral("の勤労課として言わせてもらいます。働きすぎです」"),
            QStringLiteral("菜穂はそう言うと、") + n.familyName +
                QStringLiteral("の残業申請をひょいと取り上げた。"),
            QStringLiteral("代わりに手渡されたのは、今夜の映画のチケットが二枚。"),
            QStringLiteral("「休むのも仕事のうちですよ。……わたしと一緒なら、なおさらです」")};
}

QStringList shio(const ClosingNames& n) {
    return {
        QStringLiteral("研修棟の教室で、詩織は新人たちに表計算の使い方を教えていた。"),
        QStringLiteral("後ろの席でそっと見守る") + n.familyName +
            QStringLiteral("に気づくと、シオちゃんは小さく手を振った。"),
        QStringLiteral("「") + n.givenName +
            QStringLiteral("さんにも、まだまだ教えてあげたいことがあるんですからね」"),
        QStringLiteral("授業のあと、誰もいない教室で始まったのは、二人だけの特別な補習だった。")};
}

QStringList hojo(const ClosingNames& n) {
    return {QStringLiteral("夕暮れの秘書室。窓の向こうに、街の灯りがひとつずつともっていく。"),
            QStringLiteral(
                "「社長の予定は分刻みですけれど……」\r\n紗良はそう言って、手帳をぱたんと閉じた。"),
            QStringLiteral("「") + n.familyName +
                QStringLiteral("さんとの時間だけは、いつでも一番に空けてあります」"),
            QStringLiteral("有能な秘書が誰にも見せない、やわらかな笑顔がそこにあった。")};
}

QStringList kona(const ClosingNames& n) {
    return {n.newCompany + QStringLiteral("での毎日は、相変わらず書類の山との格闘だ。"),
            QStringLiteral("それでも隣の席には、いつも小夏の笑顔がある。"),
            QStringLiteral("「") + n.familyName +
                QStringLiteral("くん、今日は定時で上がりますよ！ デートなんですからね！」"),
            n.oldCompany + QStringLiteral("を辞めたあの日から、") + n.familyName +
                QStringLiteral("の毎日は、きっとこの笑顔に向かっていたのだ。")};
}

} // namespace

QStringList ClosingNarration(int heroine, const ClosingNames& names) {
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
