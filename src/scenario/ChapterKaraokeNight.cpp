/*
 * Plays the bar evening before karaoke, at board stage 3. The music answer writes
 * CandidateHeroine[2] as 4 for ここな or 5 for 菜穂. After the shared introductions, that value picks
 * which helper scene runs. Both women are then shown again for the move to karaoke. The story
 * windows are unloaded before the karaoke game and the game is unloaded after it, and save point
 * "Scene4" ends the chapter.
 */
#include "minigames/MiniGames.h"
#include "scenario/Chapters.h"
#include "scenario/CompanyWording.h"
#include "scenario/Figures.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "ui/Lines.h"
#include "ui/StoryWindows.h"

// Route 1: a bar with reception's ここな and labour's 菜穂 before the karaoke. The music he
// likes decides which of the two stays at the table with him.
namespace QVN {
namespace {

using Speaker::Kokona;
using Speaker::Konatsu;
using Speaker::Naho;

// At the bar table ここな sits left in slot 0 and 菜穂 right in slot 1; the mouth moves to
// whoever speaks.
void kokonaAtTheBar(const QString& text) {
    // The mouth position and picture are fixed per speaker. speakAt gets the same coordinates on
    // every call, so each line lands at that woman's seat.
    speakAt(Kokona, 1450, 2350, "nomiyacoc2", text);
}

void nahoAtTheBar(const QString& text) {
    // 5250,2230 with "nomiyanah2" matches the slot 2 placement made in introductionsAndToast and
    // nahoStaysAtTheTable. 菜穂's lines therefore reuse that spot.
    speakAt(Naho, 5250, 2230, "nomiyanah2", text);
}

void introductionsAndToast(const QString& kun) {
    // ここな goes in slot 0 at 0,0 and 菜穂 in slot 1 at 3600,240. Slot 2 starts at 菜穂's mouth
    // position.
    showSprite(0, 0, 0, "nomiyacoco");
    showSprite(1, 3600, 240, "nomiyanaho");
    placeSprite(2, 5250, 2230, "nomiyanah2");
    kokonaAtTheBar("はじめましてっ！　受付の二階堂ここなです！　" + PlayerFamilyName +
                   "部長のうわさ、受付まで届いてますよ！");
    ShowPlayerLine("うわさ？　どんな？");
    kokonaAtTheBar("入社ひと月で部長になった、スーパー中途さんだって！");
    ShowPlayerLine("スーパー中途って……。");
    nahoAtTheBar("……こんばんは。給湯室では、どうも。");
    ShowPlayerLine("東雲さん、こんばんは。今日は誘ってくれてありがとう。");
    ShowPartnerLine("それじゃ、みんなそろったところで……かんぱーい！");
    kokonaAtTheBar("かんぱーいっ！");
    nahoAtTheBar("か、かんぱい……。");
    ShowPlayerLine("乾杯。……ふう、仕事のあとの一杯はうまいな。");
    kokonaAtTheBar("部長、いい飲みっぷり！　今夜はいっぱい歌いましょうね！");
    nahoAtTheBar("ここなちゃん、カラオケに行くと三時間はマイクを離さないんです……。");
    kokonaAtTheBar(
        "だって歌うの大好きなんだもん！　受付で一日ニコニコしてると、大声出したくなるの！");
    ShowPlayerLine("受付の仕事も大変そうだな。");
    nahoAtTheBar("勤労課にも、受付の残業が多すぎるって相談が来てます……。");
    kokonaAtTheBar("あっ、それ言っちゃダメなやつ！");
    ShowPartnerLine("あはは！　二人とも、今日はお仕事の話はナシだよ。ね、" + kun + "？");
    ShowPlayerLine("そうだな。今夜は楽しもう。");
    nahoAtTheBar("……はい。");
}

void kokonaStaysAtTheTable(const QString& kun) {
    nahoAtTheBar("あの、わたし、ちょっとお化粧室に……。");
    // Slot 1 is hidden while 菜穂 is away. Both slots are revealed again after the branch.
    hideSprite(1);
    kokonaAtTheBar("部長、ロックとか歌謡曲がお好きなんですよね？　ここなもなんです！");
    ShowPlayerLine("本当に？　じゃあ、昔の曲も知ってたりする？");
    kokonaAtTheBar("もちろんです！　あとで一緒にデュエットしましょうよ！");
    ShowPartnerLine("いいなー、ここなちゃんとデュエット。" + kun + "、声が裏返らないようにね？");
    kokonaAtTheBar("それに受付って、会社中の人の顔を知ってるんです。"
                   "お仕事で困ったら、ここなに言ってくださいね！");
    ShowPlayerLine("ありがとう。そのときは、ここなちゃんを頼りにさせてもらうよ。");
}

void nahoStaysAtTheTable() {
    kokonaAtTheBar("あっ、ここな、ちょっと電話してきますね！");
    // The mouth is moved to 菜穂 before ここな's slot 0 is hidden, so only 菜穂 stays at the table.
    placeSprite(2, 5250, 2230, "nomiyanah2");
    hideSprite(0);
    nahoAtTheBar("あの……部長はアニメやゲームの曲がお好きだって、小夏ちゃんから聞きました。");
    ShowPlayerLine("ああ。子どものころから、ずっと好きでさ。");
    nahoAtTheBar("わたしもなんです……！　今夜、一緒にアニソン歌ってくれますか？");
    ShowPartnerLine("菜穂ちゃんがこんなにしゃべるの、初めて見たかも！");
    nahoAtTheBar("そ、それと……勤労課は、お休みや残業の相談窓口なんです。"
                 "困ったときは、いつでも来てください。");
    ShowPlayerLine("ありがとう。東雲さんがいてくれると心強いよ。");
}

} // namespace

void PlayChapterKaraokeNight() {
    const QString newCompany = newCompanyName();
    const QString kun = playerKun();
    storeBoardStage(3);

    openScene("jimusitu");
    silence();
    ShowNarration("給湯室でカラオケに誘われてから一週間。" + companyOf(newCompany) +
                  "部長の椅子にも、少しずつなじんできた。");
    changeMusic("LLWork2.mid");

    ShowPartnerPose(1);
    ShowSpeech(Konatsu,
               kun + "、いよいよ今夜はカラオケだよ！　ここなちゃんも菜穂ちゃんも来るって！");
    ShowPlayerLine("そういえば今日だったな。");
    ShowSpeech(Konatsu, "ねえねえ、" + kun + "ってどんな歌を歌うの？");
    ShowPlayerLine("そうだな……。");

    // The third option is empty, so two answers are offered. ChoiceResult 1 writes 4 and
    // ChoiceResult 2 writes 5. Any other value leaves CandidateHeroine[2] as it was.
    AskChoice("ロックとか、歌謡曲だな。", "アニメとか、ゲーム音楽かな。", "");
    if (ChoiceResult == 1) {
        CandidateHeroine[2] = 4;
        ShowSpeech(Konatsu, "へえー、意外と渋いんだ！　ここなちゃんと話が合いそう。");
    }
    if (ChoiceResult == 2) {
        CandidateHeroine[2] = 5;
        ShowSpeech(Konatsu, "そうなんだ！　菜穂ちゃん、アニソンにすっごく詳しいんだよ。");
    }

    ShowSpeech(Konatsu, "じゃあ、お仕事が終わったら会社の玄関に集合ね！");
    ShowPlayerLine("玄関だな。わかった。");
    ShowSpeech(Konatsu, "遅れたら、一曲目は" + kun + "のソロだからね？");

    hideSprite(0);
    hideSprite(2);
    setBackground("nomiyabase");
    ShowNarration("そして――。");
    showFigure(Figures::KonatsuAtTheBar);
    ShowSpeech(Konatsu, "カラオケの前に、まずは腹ごしらえ！　" + kun + "、となり座るね。");

    introductionsAndToast(kun);
    // For example, answering "アニメとか" gives ChoiceResult 2, then CandidateHeroine[2] = 5, and
    // nahoStaysAtTheTable plays.
    if (CandidateHeroine[2] == 4)
        kokonaStaysAtTheTable(kun);
    if (CandidateHeroine[2] == 5)
        nahoStaysAtTheTable();

    // Both slots are revealed whichever branch ran, since each branch hid a different one.
    revealSprite(0);
    revealSprite(1);
    ShowPartnerLine("さてと！　おなかもふくれたし、そろそろ本番いっちゃう？");
    kokonaAtTheBar("いっちゃいましょう！　ここな、一曲目はもう決めてあるんです！");
    nahoAtTheBar("わたしも……がんばります。");
    ShowPlayerLine("よし、カラオケに移動だ！");

    showFigure(Figures::KonatsuAtTheBar);
    // Slot 1, where 菜穂 sat, is hidden again while the partner explains the new game.
    hideSprite(1);
    ShowSpeech(Konatsu, kun + "、今日はね、カラオケで新しい遊びを考えてきたんだ。");
    ShowPlayerLine("新しい遊び？");
    ShowSpeech(Konatsu,
               "歌に合わせて、タイミングよく合いの手を入れるの！　手拍子にタンバリンにかけ声！");
    ShowPlayerLine("なんだか難しそうだな……。まあ、やってみるか。");

    // The story windows are unloaded before the minigame starts. unloadKaraokeGame runs before the
    // save point.
    ui::unloadStoryWindows();
    PlayKaraokeGame();
    unloadKaraokeGame();

    SavePoint("Scene4");
}

} // namespace QVN
