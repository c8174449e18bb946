/*
 * Plays the section chief's first big job. It stores board stage 1, runs the work game once, then
 * plays the promotion scene and ends with save point "Scene2", a MIDI close and board stage 2. Its
 * one branch reads who was met on the rooftop, so it depends on PlayChapterRooftop having set
 * CandidateHeroine[1] first.
 */
#include "boardgame/BoardGame.h"
#include "scenario/Chapters.h"
#include "scenario/CompanyWording.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "sound/TR_Midi.h"
#include "ui/Lines.h"

// The section chief's big job, and the promotion to section chief that follows it.
namespace QVN {

void PlayChapterFirstBigJob() {
    using Speaker::Konatsu;
    const QString newCompany = newCompanyName();
    const QString kun = playerKun();
    storeBoardStage(1);

    openScene("jimusitu");
    changeMusic("LLWork2.mid");
    ShowNarration("その日の午後。");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, kun + "、大ニュース！　課長から、明日の大仕事を任されちゃった！");
    ShowPlayerLine("課長から？　係長になったばかりの俺に？");
    ShowSpeech(Konatsu, "そう！　係長としての初仕事だね。もちろん、わたしも一緒だよ。");
    ShowPlayerLine("それは心強い……のかな。");
    ShowPartnerPose(2);
    ShowSpeech(Konatsu, "むっ、今ちょっと迷ったでしょ。それに" + kun +
                            "には、ほかの課のお友達もいるじゃない。");
    ShowPlayerLine("屋上で知り合った人たちか。手を貸してくれるかな。");
    // The new company name goes through companyOr, with "うち" as its fallback wording.
    ShowSpeech(Konatsu, "困ったときは呼んでみなよ。" + companyOr(newCompany, "うち") +
                            "の社員は、横のつながりが命なんだから。");
    ShowPlayerLine("そうか。じゃあ、明日はよろしく頼むよ。");
    ShowNarration("人脈も実力のうち、か。前の会社では、そんなこと考えたこともなかったな。");

    hideSprite(0);
    hideSprite(2);
    ShowNarration("翌日。");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "おはよう、" + kun + "！　今日は課長のお仕事、終業時間までに片付けるよ！");
    ShowPlayerLine("よし、今日もやるか！");

    PlayWorkGame();

    openScene("jimusitu");
    TR_Midi::CloseMidi();
    ShowNarration("さらに次の日。");
    changeMusic("LLWork2.mid");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "おはよー、" + kun +
                            "。机の上、見た？　シホリンが朝いちばんに書類を置いていったよ。");
    // CandidateHeroine[1] is 1 only after the overhand throw in the rooftop chapter, where シホリン
    // was met directly. Values 2, 3 or anything else take the second line, in which he knows her
    // only from the volleyball game.
    if (CandidateHeroine[1] == 1)
        ShowPlayerLine("シホリンが？　人事課から書類って……昨日の仕事で、何かやらかしたかな。");
    else
        ShowPlayerLine("シホリン？　……ああ、バレーのときにいた子か。たしか人事課だったな。");
    ShowPartnerPose(2);
    ShowSpeech(Konatsu, "いいから開けてみてよ。きっといい知らせだよ。");
    ShowPlayerLine("どれどれ……。『右の者、課長に任ずる』……俺が課長!?");
    ShowSpeech(Konatsu, "やったね！　入ってまだ一週間ちょっとだよ？　" + kun + "、すごい！");
    ShowPlayerLine("昨日の仕事がうまくいったのは、小夏がいてくれたおかげだよ。");
    ShowSpeech(Konatsu,
               "ふふん、もっと言って。……でも本当に、おめでとう。" + kun + "ならやると思ってた。");
    ShowPlayerLine("なんだよ、急に素直だな。");
    ShowSpeech(Konatsu, "えへへ。というわけで、お祝いは課長のおごりね！");
    ShowPlayerLine("……やっぱりそうなるのか。");

    // The save point comes before the stage advance, so the stored board stage is still 1 when
    // "Scene2" is recorded.
    SavePoint("Scene2");
    TR_Midi::CloseMidi();
    storeBoardStage(2);
}

} // namespace QVN
