/*
 * Plays the training-day chapter, from the office to the bar. The player picks which course
 * assignment he finds harder, and that one choice sets the second final-choice candidate, the
 * assignment narration and which heroine talks with him at the bar. The course scene leaves its
 * answer in ChoiceResult, and the chapter copies it as soon as that scene returns. After the
 * party's word-chain game the bar scene is rebuilt, and the chapter closes on a save point.
 */
#include "minigames/MiniGames.h"
#include "scenario/Chapters.h"
#include "scenario/CompanyWording.h"
#include "scenario/Figures.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "ui/Lines.h"

// Route 2: the education section's PC course with the secretary, and the party after it. The
// subject he admits to being weak in decides who talks with him at the bar.
namespace QVN {
namespace {

using Speaker::Konatsu;
using Speaker::Sara;
using Speaker::Shiori;

// Stands the secretary's body in slot 0 and the teacher's in slot 1, and parks the given mouth
// overlay hidden in slot 2. The mouth passed in decides whose face flashes when the next
// ShowSpeech runs.
void showSaraAndShiori(const QString& mouth, int mouthLeft, int mouthTop) {
    showSprite(0, 3960, 960, "nomiyahojo");
    showSprite(1, 120, 960, "nomiyashio");
    placeSprite(2, mouthLeft, mouthTop, mouth);
}

// The board at the back of the classroom shows the spreadsheet assignment, the one the others
// do; what the narration says about it depends on which assignment he took.
void workingOnTheAssignments(bool wordProcessing) {
    setBackground("kyouiku2");
    // Takes away the slot-2 overlay that theCourse placed, so it does not stay over the new
    // background through the narration.
    hideSprite(2);
    if (wordProcessing)
        ShowNarration("講習会が始まった。ホワイトボードの『表を作ろう』は表計算組の課題で、"
                      "俺の課題は案内状作りだ。");
    else
        ShowNarration(
            "講習会が始まった。ホワイトボードには『表を作ろう』。俺たち表計算組の課題だ。");
    // With the word-processing pick he is in a different group from her, so the sentence uses は.
    // Otherwise も says she is in his spreadsheet group too.
    ShowNarration(QString(wordProcessing ? "北条さんは" : "北条さんも") +
                  "表計算組だ。すました顔のわりに、マウスを動かす手つきはずいぶん慎重に見える。");
    ShowNarration("小夏も表計算に挑戦中だ。画面とにらめっこしては、うんうんうなっている。");
    if (wordProcessing)
        ShowNarration("ワープロを選んだのは俺ひとり。案内状の文面と、黙々と格闘した。");
    else
        ShowNarration("詩織先生に教わりながら、俺は集計表と黙々と格闘した。");
}

void theCourse() {
    setBackground("kyouiku1");
    hideSprite(0);
    // placeSprite leaves this picture hidden in slot 2, the mouth slot, so ShowSpeech flashes it
    // while the teacher talks.
    placeSprite(2, 4750, 1550, "kyouiku3");
    ShowSpeech(Shiori, "はーい、みなさん、パソコン講座へようこそ！　講師の久留米詩織です。");
    ShowSpeech(Shiori, "今日は春日さんたち新人のみなさんに加えて、" + PlayerFamilyName +
                           "部長と、秘書室の北条さんも一緒です。");
    ShowSpeech(Shiori, "課題は二つ。ワープロで案内状を作る課題と、表計算で集計表を作る課題です。");
    ShowSpeech(Shiori,
               "苦手なほうを選んでくださいね。苦手を克服するのが、この講習会の目的ですから！");
    ShowPlayerLine("ワープロと表計算か……。");

    // The third caption is empty. ChoiceResult 1 means word processing and 2 means spreadsheets.
    // Any other value leaves CandidateHeroine[2] as it was and falls through to the spreadsheet
    // narration.
    AskChoice("ワープロのほうが苦手だな。", "表計算のほうが苦手だな。", "");
    if (ChoiceResult == 1) {
        // Candidate 2 becomes the middle caption of the final choice. Here it is 7, the secretary,
        // who at the bar asks him for spreadsheet help; the other answer sets 6, the teacher.
        CandidateHeroine[2] = 7;
        ShowSpeech(Shiori, "では部長はワープロの課題ですね。すてきな案内状を作ってみましょう！");
    }
    if (ChoiceResult == 2) {
        CandidateHeroine[2] = 6;
        ShowSpeech(Shiori,
                   "では部長は表計算の課題ですね。わからないところは、つきっきりで教えます！");
    }
    workingOnTheAssignments(ChoiceResult == 1);
}

void saraAtTheBar() {
    showFigure({"nomiyahojo", 3960, 960, "nomiyahoj2", 3960, 2730});
    ShowSpeech(Sara, "久留米先生は、お店の方とお話ししに行かれたようですね。");
    ShowPlayerLine("北条さん、今日はお疲れさまでした。");
    ShowSpeech(Sara, "お疲れさまでした。部長、ワープロが苦手とおっしゃいましたけれど……"
                     "表計算はお得意なのでしょう？");
    ShowPlayerLine("まあ、数字を扱うのは前の職場でさんざんやったからね。");
    ShowSpeech(Sara, "社長のお手伝いで集計表を作るのですが、表計算だけはどうも苦手で。"
                     "今度、教えていただけませんか。");
    ShowPlayerLine("俺でよければ、いつでも。");
    ShowSpeech(
        Sara,
        "ありがとうございます。そのかわり、社長室へご用のときは、わたくしにお声がけください。");
    ShowPlayerLine("秘書さんが味方だと心強いな。よろしく、北条さん。");
}

void shioriAtTheBar() {
    showFigure({"nomiyashio", 120, 960, "nomiyashi2", 120, 2870});
    ShowSpeech(Shiori, "北条さんは、社長からお電話があって、ちょっと席を外されましたー。");
    ShowPlayerLine("秘書さんも大変だな。先生、今日はありがとうございました。");
    ShowSpeech(
        Shiori,
        "こちらこそ！　部長ったら、表計算が苦手なんて言って、のみこみがすごく早いんですもん。");
    ShowPlayerLine("先生の教え方がうまいからですよ。");
    ShowSpeech(Shiori,
               "もう、おだてても何も出ませんよ？　……でも、教えがいのある生徒さんは大好きです。");
    ShowPlayerLine("じゃあ、また何かあったら教えてもらえますか。");
    ShowSpeech(Shiori, "もちろん！　それと、講習会の外で『先生』はやめてくださいね。");
    ShowPlayerLine("じゃあ、なんて呼べば？");
    ShowSpeech(Shiori, "みんなと同じ、『シオちゃん』でいいですよ。ね？");
}

} // namespace

void PlayChapterTrainingDay() {
    const QString newCompany = newCompanyName();
    const QString kun = playerKun();
    // Records stage 3 for the next office board game before the scene opens.
    storeBoardStage(3);

    openScene("jimusitu");
    silence();
    ShowNarration("講習会に申し込んでから一週間。" + companyOf(newCompany) +
                  "部長としての毎日は、相変わらずあわただしい。");
    changeMusic("LLWork2.mid");

    ShowPartnerPose(1);
    ShowSpeech(Konatsu, kun + "、今日はパソコン講習会の日だよ！");
    ShowPlayerLine("そうだった。場所はどこだっけ？");
    ShowSpeech(Konatsu, "教育課の研修室！　もうすぐ始まっちゃうから、急ごう！");

    changeMusic("OsigotoMae.mid");
    theCourse();
    // The bar branch reads this copy rather than ChoiceResult, which every AskChoice writes.
    const Int16 courseAnswer = ChoiceResult;

    setBackground("jimusitu");
    ShowNarration("そして終業後。");
    changeMusic("LLWork2.mid");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "講習会、お疲れさまー！　" + kun + "、このあと空いてる？");
    ShowPlayerLine("空いてるけど、どうして？");
    ShowSpeech(Konatsu, "講習会のあとは、みんなで飲みに行くのが教育課の伝統なんだって！");
    ShowPlayerLine("伝統なのか。じゃあ行かないわけにはいかないな。");
    ShowSpeech(Konatsu, "シオちゃん先生も北条さんも来るよ。お店はもう予約してあるんだ！");
    ShowPlayerLine("手回しがいいな……。");

    hideSprite(0);
    hideSprite(2);
    setBackground("nomiyabase");
    ShowNarration("そして――。");
    showFigure(Figures::KonatsuAtTheBar);
    ShowSpeech(Konatsu, "かんぱーい！　講習会、おつかれさまでしたー！");

    // Answer 1 (word processing) pairs him with the secretary and answer 2 with the teacher. Any
    // other answer skips both conversations.
    if (courseAnswer == 1)
        saraAtTheBar();
    if (courseAnswer == 2)
        shioriAtTheBar();

    // Places the teacher's mouth at 120, 2870, the spot her bar figure uses, so the line below
    // flashes her face. The later call with 3960, 2730 moves the mouth back to the secretary for
    // her line.
    showSaraAndShiori("nomiyashi2", 120, 2870);
    ShowPartnerLine("ねえねえ、せっかくだし、みんなで何かゲームしようよ！");
    ShowPlayerLine("ゲーム？");
    ShowSpeech(Shiori, "それなら、教育課の飲み会名物『山手線ゲーム』はどうですか？　手拍子に合わせ"
                       "てお題に答えるんです！");

    // The game closes the windows, so the music is restarted and openScene rebuilds the bar before
    // the game is unloaded.
    PlayWordChainGame();
    changeMusic("LLWork2.mid");
    openScene("nomiyabase");
    unloadWordChainGame();

    showSaraAndShiori("nomiyahoj2", 3960, 2730);
    ShowPartnerLine("あー、楽しかった！　北条さん、答えるの早すぎだよー。");
    ShowSpeech(Sara, "ふふ。秘書は、言葉をすばやく選ぶのが仕事ですから。");
    ShowPlayerLine("手拍子にせかされると、頭の中が真っ白になりそうだったよ……。");
    ShowPartnerLine("それじゃ、今日はこのへんでお開きにしよっか！");

    showFigure(Figures::KonatsuAtTheBar);
    // Konatsu's figure has replaced the secretary in slot 0. Hiding slot 1 removes the teacher,
    // which leaves Konatsu alone for the goodbye.
    hideSprite(1);
    ShowSpeech(Konatsu, "部長、ごちそうさまでしたっ！");
    ShowPlayerLine("えっ、俺のおごりなのか？");
    ShowSpeech(Konatsu,
               "部長だもん、当然でしょ？　シオちゃん先生も北条さんも、部長にお礼言ってたよ。");
    ShowPlayerLine("……まあ、部長だしな。");

    SavePoint("Scene4");
}

} // namespace QVN
