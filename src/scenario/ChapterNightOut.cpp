/*
 * Plays the night out and the morning after, at board stage 4. dinnerForTwo and underTheNightView
 * run in order. askFinalChoice leaves ChoiceResult at 1, 2 or 3, and the partner's reply follows
 * from it. The next morning, thePresidentsRoom checks whether EndingHeroine is 8 to pick her line.
 * The chapter ends straight after the work game, with no save point or stage change of its own.
 */
#include "boardgame/BoardGame.h"
#include "scenario/Chapters.h"
#include "scenario/Heroines.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "ui/Lines.h"

// Dinner for two and the night view, where his answer to her question picks the ending; the
// next morning an empty president's room and one last job.
namespace QVN {
namespace {

using Speaker::Konatsu;

void dinnerForTwo(const QString& kun) {
    ShowPlayerLine("さて、何を頼もうか。");
    ShowPartnerLine("からあげと、だし巻き卵と……あと焼きおにぎり！　" + kun + "は？");
    ShowPlayerLine("じゃあ俺は、とりあえず生ビールで。");
    ShowPartnerLine("すみませーん、注文おねがいしまーす！　……って、なんでそんなにはじっこなの？");
    ShowPlayerLine("となりだと狭いだろ。小夏、向かいに座れば？");
    ShowPartnerLine("あ、そっか。じゃあ、お向かいに失礼しまーす。");

    // The partner is shown in slot 0, with the second picture "sasikona3" in slot 1 and the mouth
    // in slot 2. Slot 1 is hidden while she works up to her question and revealed when she drops
    // it.
    showSprite(0, 1560, 0, "sasikona");
    showSprite(1, 1560, 3150, "sasikona3");
    placeSprite(2, 3200, 2350, "sasikona2");
    ShowSpeech(Konatsu, "えへへ、こうして向かい合うと、なんだか照れるね。");
    ShowPlayerLine("そうか？　会社じゃ毎日となりの席じゃないか。");
    hideSprite(1);
    ShowSpeech(Konatsu, "会社とお店じゃ、ぜんぜん違うよ。……ねえ、" + kun + "。");
    ShowPlayerLine("ん？");
    ShowSpeech(Konatsu, "ひとつだけ、聞いてもいい？");
    ShowPlayerLine("なんだよ、あらたまって。");
    ShowSpeech(Konatsu, "あのね、" + kun + "って……");
    ShowNarration("「お待たせしましたー！　からあげとだし巻き卵でーす！」");
    ShowSpeech(Konatsu, "……あ、来た来た！　わあ、おいしそう！");
    ShowPlayerLine("で、聞きたいことって？");
    revealSprite(1);
    ShowSpeech(Konatsu, "ううん、なんでもない！　それより、冷めないうちに食べよ！");
}

void underTheNightView(const QString& kun) {
    // All three dinner slots are hidden before the night background replaces the restaurant.
    hideSprite(0);
    hideSprite(1);
    hideSprite(2);
    setBackground("yakei");
    ShowNarration("そして――。");
    ShowPartnerLine("わあ……！　見て、夜景がきれい！");
    changeMusic("NSelect.mid");
    ShowPlayerLine("ああ。会社の近くに、こんな場所があったんだな。");

    // Slot 1 is not used at the night view, so only the picture and its mouth are placed.
    showSprite(0, 1080, 0, "nightkona");
    placeSprite(2, 3720, 3600, "nightkona2");
    ShowSpeech(Konatsu, "ねえ、" + kun + "。さっき聞きそびれたこと、聞いてもいい？");
    ShowPlayerLine("ああ、いいよ。");
    ShowSpeech(Konatsu, kun + "って……彼女、いるの？");
    ShowPlayerLine("い、いないよ。ずっと仕事ばっかりで、そんな暇なかったし。");
    ShowSpeech(Konatsu, "そっか。……じゃあさ、どんな子がタイプ？");

    // Answers 1 and 2 share the same reply, and answer 3 gets the other. Any other value plays
    // neither reply and goes straight on.
    askFinalChoice();
    if (ChoiceResult == 1 || ChoiceResult == 2) {
        ShowSpeech(Konatsu, "へえー、" + kun + "、なかなかいい趣味してるじゃない。");
        ShowPlayerLine("か、からかうなよ。");
        ShowSpeech(Konatsu,
                   "からかってないよ。……よし！　明日の社長のお仕事、わたし全力で手伝うからね！");
        ShowPlayerLine("ありがとう。……でも、なんで急にそんなにやる気なんだ？");
    }
    if (ChoiceResult == 3) {
        ShowSpeech(Konatsu, "……え？　わたし……？");
        ShowPlayerLine("……ああ。");
        ShowSpeech(Konatsu,
                   "……うれしい。じゃあ明日の社長のお仕事、わたし、いつもの倍がんばっちゃう！");
        ShowPlayerLine("はは、頼もしいな。明日もよろしくな、小夏。");
    }
}

void thePresidentsRoom(const QString& kun) {
    hideSprite(0);
    hideSprite(2);
    setBackground("pdntroom");
    changeMusic("president.mid");
    ShowPlayerLine("失礼します。" + PlayerFamilyName + "、参りました。");
    ShowPlayerLine("……あれ？　誰もいない？");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "机の上に、何か置いてあるよ。メモかな？");
    ShowPlayerLine("読んでみよう。");
    ShowNarration("『" + PlayerFamilyName +
                  "くんへ。本日の終業時刻までに、指示した仕事をすべて片付けておくこと。社長』");
    ShowSpeech(Konatsu, "社長、いないのにお仕事だけ置いていったんだ……。");
    ShowPlayerLine("社長直々の課題、ってわけか。");
    // When EndingHeroine is 8, she smiles and refers back to last night's words. Any other value
    // gives the plain cheer before the job.
    if (EndingHeroine == 8) {
        showPartnerSmile();
        ShowSpeech(Konatsu,
                   kun +
                       "のためなら、わたし、なんだってするよ。……ゆうべの言葉、うれしかったから。");
    } else {
        ShowPartnerLine("よーし、社長がびっくりするくらい、がんばろうね！");
    }
    ShowPlayerLine("よし、仕事にかかろう！");
}

} // namespace

void PlayChapterNightOut() {
    const QString kun = playerKun();
    storeBoardStage(4);

    openScene("nomiyabase");
    changeMusic("LLWork2.mid");
    // Slots 0 and 2 are hidden after the scene opens, so nothing left from the previous chapter
    // shows in the restaurant.
    hideSprite(0);
    hideSprite(2);
    dinnerForTwo(kun);
    underTheNightView(kun);

    hideSprite(0);
    hideSprite(2);
    setBackground("jimusitu");
    changeMusic("OsigotoMae.mid");
    ShowNarration("翌日。");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "おはよう、" + kun + "。いよいよ社長室だね。");
    ShowPlayerLine("ああ。なんだか緊張してきた。");
    ShowSpeech(Konatsu, "大丈夫、わたしがついてるよ！　さ、行こう！");

    thePresidentsRoom(kun);
    // The work game is the last step. Whatever follows it is left to the caller.
    PlayWorkGame();
}

} // namespace QVN
