/*
 * Plays the tea-break chapter at board stage 2. The place chosen is stored as RouteBranch: 1 for
 * the kitchenette, 2 for the vending machine. Only the kitchenette branch invites him to karaoke.
 * Both branches end at the office, with the partner passing on the department head's message, so
 * the shared lines that follow fit either one. A work game, the promotion to department head, save
 * point "Scene3", a MIDI close and board stage 3 finish the chapter.
 */
#include "boardgame/BoardGame.h"
#include "scenario/Chapters.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "sound/TR_Midi.h"
#include "ui/Lines.h"

// The section chief fetches his own tea; where he goes picks the route through the middle of
// the story. Then the department head's job and the promotion to department head.
namespace QVN {
namespace {

using Speaker::Konatsu;
using Speaker::Naho;

// In the kitchenette picture both women stand in the background; only the talking mouth moves.
void konatsuInKitchenette(const QString& text) {
    // Each woman's mouth position is fixed, and both stand in one picture, so no other sprite is
    // needed for the kitchenette talk.
    speakAt(Konatsu, 1760, 810, "p42_m1", text);
}

void nahoInKitchenette(const QString& text) {
    // 菜穂 stands far right at 6240,990, and the partner stands left at 1760,810.
    speakAt(Naho, 6240, 990, "p42_m2", text);
}

void goToKitchenette(const QString& kun) {
    setBackground("p42situ1");
    ShowNarration("給湯室をのぞくと先客がいた。小夏と、見かけない女の子だ。");
    konatsuInKitchenette("あれ、" + kun + "！　課長さんが自分でお茶くみ？");
    ShowPlayerLine("たまには自分でいれたくてさ。そちらは？");
    nahoInKitchenette("あ……勤労課の東雲菜穂です。小夏ちゃんとは、よくここでお茶してて……。");
    ShowPlayerLine("課長の" + PlayerFamilyName + "です。いつも小夏がお世話になってます。");
    konatsuInKitchenette("ちょっと、保護者みたいな言い方しないでよー。");
    nahoInKitchenette("ふふ……。あの、ちょうど今、カラオケの話をしていたんです。");
    konatsuInKitchenette("そうそう！　今度、受付のここなちゃんも誘ってカラオケ行こうって！");
    ShowPlayerLine("受付の子か。どんな子なんだ？");
    // Slot 1 briefly shows ここな while she is described. It is then cleared and hidden before 菜穂
    // speaks.
    showSprite(1, 3000, 600, "cocopowa");
    konatsuInKitchenette(
        "ここなちゃんはね、とにかく元気でパワフル！　マイクを握ったら離さないんだから！");
    clearSprite(1);
    hideSprite(1);
    nahoInKitchenette("よかったら、" + PlayerFamilyName + "課長もご一緒にいかがですか……？");
    ShowPlayerLine("俺が混ざっていいのか？");
    konatsuInKitchenette("もちろん！　課長がいると、お会計が心強いし！");
    ShowPlayerLine("……それが本音か。まあいいや、喜んで行くよ。");
    nahoInKitchenette("よかった……。日にちは、小夏ちゃんと相談して決めますね。");
    konatsuInKitchenette("決まったら教えるね！　" + kun + "、のど鍛えといてよ？");

    // The office background and the partner's pose return here, so the shared lines after the
    // branch play in the office.
    changeMusic("LLWork2.mid");
    setBackground("jimusitu");
    ShowPartnerPose(1);
    ShowPlayerLine("カラオケか……。こっそり歌の練習をしておかないとな。");
    ShowSpeech(Konatsu, "あ、そうだ。部長から伝言！　明日、すっごく大きなお仕事があるんだって。");
}

void goToVendingMachine(const QString& kun) {
    setBackground("jihanki");
    ShowNarration("自動販売機のコーナーに来た。この会社の自販機は、どの飲み物も一律五十円だ。");
    ShowNarration("缶のお茶を買って、ふと横の掲示板に目をやる。");
    ShowNarration("『パソコン講座　ワープロ・表計算　受講者募集　教育課』……か。");
    setBackground("jimusitu");
    ShowNarration("せっかくだし受けてみるか。課長たるもの、パソコンくらい人並みに使えないとな。");
    ShowPartnerPose(1);
    changeMusic("LLWork2.mid");
    ShowPlayerLine("小夏、教育課のパソコン講習会って知ってるか？");
    ShowSpeech(Konatsu, "知ってる知ってる！　わたしも申し込もうと思ってたんだ。");
    ShowPlayerLine("へえ、小夏も受けるのか。");
    ShowSpeech(Konatsu,
               "新人はみんな受けるんだよ。シオちゃん先生、教え方がすっごく上手なんだって！");
    ShowPartnerPose(2);
    ShowPlayerLine("じゃあ俺も申し込んでおくよ。申込書はどこでもらえるんだ？");
    ShowSpeech(Konatsu, "わたしが二人分まとめて出しとくよ！　" + kun + "はハンコだけちょうだい。");
    ShowPlayerLine("助かるよ、ありがとう。");
    ShowSpeech(Konatsu, "どういたしまして。手数料は缶ジュース一本でいいよ？");
    // This line repeats the kitchenette branch's last message, so the reply that follows the
    // branch answers either path.
    ShowSpeech(Konatsu, "あ、そうだ。部長から伝言！　明日、すっごく大きなお仕事があるんだって。");
}

} // namespace

void PlayChapterTeaBreak() {
    const QString newCompany = newCompanyName();
    const QString kun = playerKun();
    storeBoardStage(2);

    changeMusic("OsigotoMae.mid");
    openScene("jimusitu");
    ShowNarration("課長になって数日。" + newCompany + "本社の空気にも、ようやく慣れてきた。");
    ShowNarration("ただ、課長ともなると、みんながやたらと気をつかってくれるのが困りものだ。");
    ShowNarration("お茶くらい自分でいれたい。俺はそっと席を立った。");
    ShowNarration("さて、どこへ行こうか。");

    AskChoice("給湯室", "自動販売機", "");
    // RouteBranch takes ChoiceResult as it is. A value other than 1 or 2 plays no branch and goes
    // straight to the shared reply.
    RouteBranch = ChoiceResult;
    if (ChoiceResult == 1)
        goToKitchenette(kun);
    if (ChoiceResult == 2)
        goToVendingMachine(kun);

    ShowPlayerLine("大きな仕事か。そろそろ来るころだと思って、資料はもうまとめてあるよ。");
    ShowSpeech(Konatsu, "えっ、もう!?　さすが課長、仕事が早い！");
    ShowPlayerLine("前の職場で、段取りだけは鍛えられたからな。");

    // Slot 1 is hidden as well, since the kitchenette branch used it for ここな's picture.
    hideSprite(0);
    hideSprite(1);
    hideSprite(2);
    ShowNarration("翌日。");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "部長のお仕事、今日も定時までに片付けちゃおう！");
    ShowPlayerLine("よし、いっちょやるか！");

    PlayWorkGame();

    openScene("jimusitu");
    TR_Midi::CloseMidi();
    ShowNarration("次の日。");
    changeMusic("LLWork2.mid");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "おはよう、" + kun + "！　昨日は大活躍だったね！");
    ShowPlayerLine("おはよう。小夏こそ、最後までよくがんばったな。");
    ShowSpeech(Konatsu, "えへへ。それより机の上、また何か届いてるよ？");
    ShowPlayerLine("また辞令か……？　まさかな。");
    ShowPartnerPose(2);
    ShowSpeech(Konatsu, "開けて開けて！　……わあ、『部長に任ずる』だって！");
    ShowPlayerLine("部長!?　入社してまだひと月もたってないんだぞ。");
    ShowSpeech(Konatsu, "この会社、出世が早いって評判だもん。おめでとう、" + kun + "！");
    ShowPlayerLine("ありがとう。……でも、部長って何をすればいいんだろう。");
    ShowSpeech(Konatsu, "今までどおりでいいんだよ。わたしがちゃんと手伝うから！");
    ShowPlayerLine("ああ。これからも頼りにしてるよ。");

    // "Scene3" is saved while the stored stage is still 2. Stage 3 is written after the music is
    // closed.
    SavePoint("Scene3");
    TR_Midi::CloseMidi();
    storeBoardStage(3);
}

} // namespace QVN
