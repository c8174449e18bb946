/*
 * Plays the opening chapter: the letter, the interview, meeting the partner, the first work game
 * and the promotion. Board stage 0 is stored before the work game and stage 1 right after it. The
 * chapter ends with save point "Scene0". It reads the old and new company names and the player's
 * names. playerKun supplies the nickname the partner uses from the middle of this chapter onward.
 */
#include "boardgame/BoardGame.h"
#include "scenario/Chapters.h"
#include "scenario/CompanyWording.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "ui/Lines.h"

// A headhunting letter, the new office, the partner, the first job and the first promotion.
namespace QVN {

void PlayChapterJoining() {
    using Speaker::Konatsu;
    const QString oldCompany = oldCompanyName();
    const QString newCompany = newCompanyName();
    const QString kun = playerKun();

    // The music is started before the board stage is stored and the first scene is opened. Later
    // chapters do these steps in a different order.
    changeMusic("Yuutu.mid");
    storeBoardStage(0);
    openScene("tegami");
    // companyOr gives each narration line its own fallback wording when a company name is used.
    ShowNarration("ある晩、" + companyOr(oldCompany, "今の勤め先") +
                  "でくたくたになって帰った俺の郵便受けに、一通の手紙が届いていた。");
    ShowNarration("差出人は" + companyOr(newCompany, "聞いたこともない会社") +
                  "の採用担当者。丁寧な文面で、ぜひ当社へお迎えしたい、とある。"
                  "いわゆるヘッドハンティングだ。");
    ShowNarration("こんな俺をなぜ？　首をひねりながらも、気がつけば俺は" + newCompany +
                  "本社の面接室に座っていた。");
    ShowNarration("そして――。");

    setBackground("jimusitu");
    ShowNarration("面接は拍子抜けするほどあっさり通り、俺は破格の条件で即日採用となった。");
    ShowNarration("数日間の研修を終えて配属されたのは、本社ビルの片隅にある小さな課だ。");
    ShowNarration("課には俺のほかにもう一人、今年入ったばかりの新卒の子がいるらしい。");

    changeMusic("LLWork2.mid");
    ShowPartnerPose(3);
    // Until she picks a nickname, the partner uses PlayerFamilyName directly. kun is read at the
    // top but first spoken in her line further down.
    ShowSpeech(Konatsu, "あっ、もしかして" + PlayerFamilyName +
                            "さんですか？　お待ちしてました！　今日からですよね！");
    ShowNarration("（うわ、元気な子だな……。この子が噂の新人さんか）");
    ShowPlayerLine("今日からお世話になります、" + PlayerFamilyName + PlayerGivenName +
                   "です。よろしく。");
    ShowSpeech(Konatsu, "春日小夏です！　四月に入ったばかりの新人ですけど、"
                        "この課ではわたしの方がちょっとだけ先輩なんですよ？");
    ShowSpeech(Konatsu, "うーん、" + PlayerFamilyName + "さん……" + PlayerFamilyName +
                            "先輩……。よし、決めた！　" + kun + "って呼ぶね！");

    ShowPartnerPose(2);
    ShowSpeech(Konatsu, "さっそくだけど、係長からお仕事を預かってるの。わたしたち二人に、だって！");
    ShowPlayerLine("二人で？　俺、今日来たばっかりなんだけど……。");
    ShowSpeech(Konatsu, "『机の上の書類を片付けて、けっさいをもらっておくように』だってさ。");
    ShowPlayerLine("ああ、決裁ね。ハンコをもらって回るやつか。");
    ShowSpeech(Konatsu,
               "えっ、拍手喝采のことじゃないの？　わたし、さっきから拍手の練習してたのに……。");
    ShowPlayerLine("……いったい誰に拍手してもらうつもりだったんだ。");
    ShowSpeech(Konatsu,
               "えへへ、" + kun + "に、かな？　さ、冗談はこのくらいにして、お仕事お仕事！");
    ShowNarration("（この子と二人きりで、本当に大丈夫なんだろうか……）");

    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "それじゃ" + kun + "、はりきっていこー！");
    ShowPlayerLine("ああ、やるか。まずは机の上の山からだな。");

    PlayWorkGame();
    // Stage 1 is stored as soon as the work game returns, before the promotion scene, so "Scene0"
    // is saved with stage 1. The rooftop and first-big-job chapters store the same stage.
    storeBoardStage(1);

    changeMusic("LLWork2.mid");
    openScene("jimusitu");
    ShowNarration("翌日。");
    ShowPartnerPose(3);
    ShowSpeech(Konatsu, "おっはよー、" + kun + "！　昨日はお疲れさま！");
    ShowPlayerLine("おはよう。……なんだか朝から嬉しそうだな。");
    ShowPartnerPose(2);
    ShowSpeech(Konatsu, "じゃーん、辞令だよ！　" + kun + "、今日から係長だって！");
    ShowPlayerLine("係長？　まだ配属されて二日目だぞ？");
    ShowSpeech(Konatsu, "昨日のお仕事ぶりが認められたんだって。"
                        "わたしもこれからは、係長のプロジェクトのお手伝い担当なんだ。");
    ShowPlayerLine("そうか……。じゃあ改めて、よろしく頼むよ。");
    ShowSpeech(Konatsu, "はーい！　あ、でも呼び方は" + kun + "のままだからね？");
    ShowPlayerLine("……好きにしてくれ。");

    // LLWork2.mid is still playing at the save point, because this chapter makes no CloseMidi
    // call.
    SavePoint("Scene0");
}

} // namespace QVN
