/*
 * Plays the rooftop lunch at board stage 1. A volleyball bounces in, and the three-way choice on
 * how to return it runs a throw or carry scene. That scene writes CandidateHeroine[1] as 1, 2 or
 * 3, and the woman met is shown. The volleyball minigame follows. afterTheGame and the partner's
 * nickname line both read CandidateHeroine[1] afterwards, and so does the first-big-job chapter.
 * The chapter ends with save point "Scene1" and a MIDI close.
 */
#include "minigames/MiniGames.h"
#include "scenario/Chapters.h"
#include "scenario/Figures.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "sound/TR_Midi.h"
#include "ui/Lines.h"

#include <cmath>

// Lunch on the rooftop: a stray volleyball, and how it goes back decides whom he meets.
namespace QVN {
namespace {

using Speaker::Makoto;
using Speaker::Shiho;
using Speaker::Sumire;

// Each Figure lists a picture with its position, then a second picture with its position, in the
// same order as showSprite's arguments.
constexpr Figure kShihoInVolleyballKit{"shihovb", 960, 0, "sh_m", 3380, 1320};
constexpr Figure kSumire{"sumire", 2520, 0, "sumire_m", 2520, 2423};
constexpr Figure kMakoto{"mako", 1320, 240, "mako_m", 3400, 1680};

// The ball bounces in from the left, each bounce a little lower than the last.
void rollBallIn() {
    // Slot 0 holds the ball. The loop takes 301 steps, and x rises by 30 each step, from 0 to
    // 9000.
    showSprite(0, 0, 500, "vball");
    for (int i = 0; i <= 300; ++i) {
        // The height above the floor is |cos(i/30)| × (1500 − i). It is 1500 at i = 0, 0 at i ≈ 47
        // where the ball touches the floor, and about 1406 at the next peak, i ≈ 94. It is about
        // 1007 at i = 300, so each peak is lower than the one before.
        const double bounce = std::abs(std::cos(i / 30.0)) * (1500 - i);
        moveSprite(0, 30 * i, spriteFloorTwips(0) - static_cast<int>(std::lround(bounce)));
        // Each step waits animationFrame(5), so the length of the animation grows with the step
        // count.
        animationFrame(5);
    }
}

void throwOverhand() {
    ShowPlayerLine("よーし、いくぞ！　それっ！");
    ShowNarration("……のつもりが、ボールは指先からすっぽ抜け、足もとへまっさかさまに落ちていった。");
    showSprite(0, 3500, 1500, "vball");
    int left = 3500;
    // The loop runs 41 steps, with top going from 1500 to 5500. left falls by 10 each step, so the
    // ball drifts from 3490 to 3090 as it drops.
    for (int top = 1500; top <= 5500; top += 100) {
        left -= 10;
        moveSprite(0, left, top);
        animationFrame(5);
    }
    ShowPlayerLine("あちゃー……。");
    setBackground("okujo2");
    showFigure(Figures::ShihoAtTheOffice);
    ShowSpeech(Shiho, "あははっ！　係長、どこに投げてるんですかー？　見事なノーコンですね！");
    ShowPlayerLine("面目ない……。ところで、どうして俺の名前を知ってるの？");
    ShowSpeech(Shiho, "わたし、人事課の野々宮志保です。" + PlayerFamilyName +
                          "係長の入社書類、わたしが作ったんですよ。");
    ShowPlayerLine("人事の人だったのか。それで顔と名前を知ってたんだな。");
    ShowSpeech(Shiho, "中途でいきなり係長なんて、人事課じゃちょっとした有名人ですから！");
    ShowPlayerLine("有名人か……。変な噂じゃないといいけど。");
    ShowSpeech(Shiho,
               "ふふっ。わたしのことは『シホリン』って呼んでくださいね。みんなそう呼ぶんです！");
    ShowPlayerLine("シ、シホリン……。努力してみるよ。");
    // The candidate is recorded only after the meeting scene has played through.
    CandidateHeroine[1] = 1;
}

void throwUnderhand() {
    ShowPlayerLine("よっと！");
    ShowNarration("軽く下から放ったつもりのボールは、ぐんぐん伸びて青空へ吸い込まれていく。");
    showSprite(0, 5500, 4000, "vball");
    int left = 5500;
    // The loop runs 53 steps, with top going from 4000 to −1200. left falls from 5400 to 200, and
    // the negative tops carry the ball past the top edge.
    for (int top = 4000; top >= -1200; top -= 100) {
        left -= 100;
        moveSprite(0, left, top);
        animationFrame(5);
    }
    ShowPlayerLine("……ホームランだ。");
    ShowPlayerLine("しまった、給水塔の裏まで飛んでったぞ。取ってこないと……。");
    setBackground("okujo2");
    showFigure(kSumire);
    ShowSpeech(Sumire, "まあ、わざわざ取ってきてくださったんですね。ありがとうございます。");
    ShowPlayerLine("いや、飛ばしたのは俺だから……。とんでもない方向に投げてすみません。");
    ShowSpeech(Sumire, "ふふ、見事な放物線でしたわ。わたくし、管財課の桐生すみれと申します。");
    ShowPlayerLine("管財課というと、ビルや備品の管理をしているところですよね。");
    ShowSpeech(Sumire, "ええ。ですからこの屋上も、わたくしの庭のようなものですの。");
    ShowPlayerLine("じゃあ、さっきの豪快な一球は見なかったことに……。");
    ShowSpeech(Sumire, "あら、それはできませんわ。その代わり――");
    ShowPlayerLine("その代わり？");
    ShowSpeech(Sumire, "お昼休みに、お友達とバレーをしておりますの。よろしければご一緒にいかが？");
    ShowPlayerLine("俺でよければ、喜んで。");
    CandidateHeroine[1] = 2;
}

void carryTheBall() {
    ShowPlayerLine("手渡しが一番確実だよな。今持っていきまーす！");
    ShowNarration("ボールを抱えて駆け出した、その瞬間――足がもつれた。");
    // flashBackground stands in for a ball animation in the carry branch. The background is set
    // back to okujo2 afterwards.
    flashBackground("okujo1", 3, 20);
    ShowPlayerLine("いてててて……。");
    setBackground("okujo2");
    showFigure(kMakoto);
    ShowSpeech(Makoto, "……大丈夫ですか。見事な転びっぷりでしたね。");
    ShowPlayerLine("ああ、なんとか……。ボールを届けようとしただけなんだけど。");
    ShowSpeech(Makoto, "手を貸します。はい、せーの。……経理課の大河内真琴です。");
    ShowPlayerLine("ありがとう、助かったよ。");
    ShowSpeech(Makoto, "ケガで労災申請となると、経理の書類も増えますから。");
    ShowPlayerLine("……心配してくれたのは、俺じゃなくて書類のほう？");
    ShowSpeech(Makoto, "両方です。ボールは預かります。……係長も、よかったら一緒にやりませんか。");
    ShowPlayerLine("はは……。じゃあ、お言葉に甘えて。");
    CandidateHeroine[1] = 3;
}

void afterTheGame() {
    // Each case shows the same woman whose meeting scene set the value. The default case, which
    // covers no recorded choice, shows nobody.
    switch (CandidateHeroine[1]) {
    case 1:
        showFigure(Figures::ShihoAtTheOffice);
        ShowSpeech(Shiho, "係長、ナイスレシーブでした！　見直しちゃいました！");
        ShowPlayerLine("最初の一球がひどすぎただけだよ。");
        ShowSpeech(Shiho, "またお昼に誘いますね。人事課の情報網で、すぐ見つけちゃいますから！");
        ShowPlayerLine("……それ、ちょっと怖いな。");
        break;
    case 2:
        showFigure(kSumire);
        ShowSpeech(Sumire, "お上手でしたわ。あの放物線の方と同じ人とは思えませんわね。");
        ShowPlayerLine("それは言わない約束で……。");
        ShowSpeech(Sumire, "ふふ。備品のことで困ったら、いつでも管財課へいらしてくださいな。");
        ShowPlayerLine("ありがとう。そのときは頼りにさせてもらうよ。");
        break;
    case 3:
        showFigure(kMakoto);
        ShowSpeech(Makoto, "お疲れさまでした。係長、意外と動けるんですね。");
        ShowPlayerLine("意外と、は余計だよ。");
        ShowSpeech(Makoto, "転んだ人があれだけ拾えたなら、上出来です。");
        ShowPlayerLine("ほめられてるのかな、それ。");
        ShowSpeech(Makoto,
                   "ほめています。……経費の精算で困ったら、言ってください。特別に早く通します。");
        ShowPlayerLine("経理の人にそう言ってもらえると心強いな。");
        break;
    default:
        break;
    }
}

// The nickname is the one the partner uses for the woman he met. "あの子" covers any value other than
// 1 to 3.
QString partnersNicknameForRooftopHeroine() {
    switch (CandidateHeroine[1]) {
    case 1:
        return "シホリン";
    case 2:
        return "すみれちゃん";
    case 3:
        return "マコちゃん";
    default:
        return "あの子";
    }
}

} // namespace

void PlayChapterRooftop() {
    using Speaker::Konatsu;
    const QString newCompany = newCompanyName();
    const QString kun = playerKun();
    storeBoardStage(1);

    openScene("jimusitu");
    changeMusic("yuutu.mid");
    ShowNarration("新しい職場に来て数日。俺はまだ、このペースについていけずにいる。");
    ShowNarration("なにしろ配属二日目で係長だ。前の会社なら十年はかかる出世である。");
    ShowNarration("それにしても、美人ばかりの社内といい、妙なしきたりといい、" + newCompany +
                  "本社での毎日は驚きの連続だ。");

    changeMusic("LLWork2.mid");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "ねえねえ" + kun + "、もうすぐお昼休みだよ。お昼はどうするの？");
    ShowPlayerLine("コンビニで何か買って、ここで食べるかな。");
    ShowSpeech(Konatsu, "えー、せっかくのお昼休みに自分の机で？　もったいないよ！");
    ShowPlayerLine("じゃあ、どこで食べればいいんだ？");
    ShowSpeech(
        Konatsu,
        "屋上がおすすめ！　今日はいいお天気だし、風が気持ちいいよ。わたしは電話番だけどね。");
    ShowPlayerLine("屋上か。そういえば、まだ一度も行ったことがないな。");

    setBackground("okujo1");
    // Slots 0 and 2 are cleared so the ball can take slot 0 without the office pose still showing.
    clearSprite(0);
    clearSprite(2);
    ShowNarration("コンビニでパンを買って、俺は初めて屋上へ上がってみた。");
    ShowNarration("ベンチでパンを手早くたいらげる。小夏の言うとおり、見晴らしも風も気持ちいい。");
    ShowNarration("「あぶなーいっ！」");

    rollBallIn();
    ShowNarration("足もとに転がってきたのは……バレーボール？");
    followMusic("OsigotoMae.mid");

    setBackground("okujo2");
    showFigure(kShihoInVolleyballKit);
    ShowSpeech(Shiho,
               "すみませーん！　" + PlayerFamilyName + "係長ー！　そのボール、返してくださーい！");
    ShowNarration("（ん？　なんで俺の名前を知ってるんだ？）");
    ShowNarration("ボールを拾い上げる。さて、どうやって返そうか。");

    // The answers map to ChoiceResult 1 (overhand), 2 (underhand) and 3 (carry). Any other value
    // runs no meeting and leaves CandidateHeroine[1] as it was.
    AskChoice("オーバーハンドで投げ返す", "アンダーハンドで投げ返す", "もって行く");
    // Shiho's figure is cleared before each throw scene, which puts the ball into slot 0 again.
    clearSprite(0);
    clearSprite(2);
    setBackground("okujo1");
    switch (ChoiceResult) {
    case 1:
        throwOverhand();
        break;
    case 2:
        throwUnderhand();
        break;
    case 3:
        carryTheBall();
        break;
    default:
        break;
    }

    setBackground("okujo2");
    showFigure(kShihoInVolleyballKit);
    ShowSpeech(Shiho, "さあ、人数もそろったし、始めましょう！　係長も輪に入ってくださいね！");

    PlayVolleyballGame();
    // After the minigame returns, the music and the rooftop scene are restored first, and then the
    // minigame is unloaded.
    changeMusic("OsigotoMae.mid");
    openScene("okujo2");
    unloadVolleyballGame();

    afterTheGame();

    ShowPartnerPose(2);
    // The nickname is read after the minigame, when CandidateHeroine[1] is final for this chapter.
    const QString nickname = partnersNicknameForRooftopHeroine();
    ShowSpeech(Konatsu,
               "あ、いたいた！　課長が電話番を代わってくれたから、わたしもお弁当持ってきちゃった。"
               "……あれ？　" +
                   kun + "、なんだか汗だくじゃない？");
    ShowPlayerLine("バレーに誘われてさ。今までみんなでやってたんだ。");
    ShowSpeech(Konatsu, "えーっ、もしかして" + nickname + "と？　いいなー、わたしも行きたかった！");
    ShowPlayerLine("電話番だったんだろ。");
    ShowSpeech(Konatsu, "そうだけどさー。入ってすぐなのに、もう女の子と仲良くなってるんだもん。");
    ShowPlayerLine("た、たまたまだよ。");

    changeMusic("LLWork2.mid");
    ShowSpeech(Konatsu, "あっ、もう予鈴！　お弁当、まだひと口も食べてないのに……。");
    ShowPlayerLine("しかたない、午後の仕事に戻るか。");
    ShowSpeech(Konatsu, "汗はちゃんとふいてから席に着いてよね。書類がしめっちゃうから。");
    ShowPlayerLine("わかった、わかった。");
    ShowSpeech(Konatsu, "ふふっ。じゃ、午後もがんばろー！");
    ShowPlayerLine("ああ、がんばろう。");

    SavePoint("Scene1");
    TR_Midi::CloseMidi();
}

} // namespace QVN
