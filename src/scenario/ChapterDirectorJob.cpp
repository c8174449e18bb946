/*
 * Plays the managing-director chapter as one fixed run of scenario calls, with no choices. Board
 * stage 3 is stored at the start. The work game runs once between the director's request and the
 * president's summons. The chapter ends with save point "Scene5", closes the MIDI music and stores
 * stage 4. Both company names are read once up front, and the old one is passed through companyOr
 * with a fallback wording.
 */
#include "boardgame/BoardGame.h"
#include "scenario/Chapters.h"
#include "scenario/CompanyWording.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "sound/TR_Midi.h"
#include "ui/Lines.h"

// A managing director's job, a summons from the president, and the partner's invitation.
namespace QVN {

void PlayChapterDirectorJob() {
    using Speaker::Konatsu;
    const QString oldCompany = oldCompanyName();
    const QString kun = playerKun();
    storeBoardStage(3);

    changeMusic("OsigotoMae.mid");
    openScene("jimusitu");
    ShowNarration("それからしばらくたった、ある日のこと。");
    ShowNarration("部長の肩書きにも、ようやく慣れてきた。自分の名刺を見ても、もう二度見はしない。");
    ShowNarration("あのまま" + companyOr(oldCompany, "前の会社") +
                  "にいたら、部長なんて何十年先の話だったろう。");
    ShowNarration("そんなことを考えていると、小夏がにこにこしながらやってきた。");

    changeMusic("LLWork2.mid");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, kun + "、ちょっといい？　……あ、やっぱり『部長』って呼んだほうがいい？");
    ShowPlayerLine("今さらだろ。いつもどおりでいいよ。");
    ShowSpeech(Konatsu, "よかった。" + kun + "は" + kun + "だもんね。");
    ShowPlayerLine("で、何かあったのか？");
    ShowPartnerPose(2);
    ShowSpeech(Konatsu, "それがね、常務取締役から直々に、明日お仕事をお願いしたいって！");
    ShowPlayerLine("常務取締役って……雲の上の人じゃないか。");
    ShowSpeech(Konatsu, "うん。今までで一番大きなお仕事なんだって。");
    ShowPlayerLine("さすがに緊張するな……。");
    ShowSpeech(Konatsu,
               "平気だよ！　" + kun + "には、ほかの課の頼れるお友達がいっぱいいるでしょ？");
    ShowPlayerLine("そうだな。みんなに手伝ってもらえば、なんとかなるか。");
    ShowSpeech(Konatsu, "それに、わたしもいるしね！");
    ShowPlayerLine("ああ。一番頼りにしてるよ。");
    ShowNarration(
        "取締役直々の大仕事か。これまで知り合ったみんなの力を借りれば、きっと乗り切れる。");

    // Slots 0 and 2 are hidden before each time skip, as in the other chapters, and
    // ShowPartnerPose then brings the partner back.
    hideSprite(0);
    hideSprite(2);
    ShowNarration("翌日。");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "さあ、取締役のお仕事、ばっちり片付けちゃおう！");
    ShowPlayerLine("よし、いくぞ！");

    // Control returns here only after the work game ends. The scene is then reopened and the MIDI
    // player closed before the next day's music starts.
    PlayWorkGame();

    openScene("jimusitu");
    TR_Midi::CloseMidi();
    ShowNarration("その次の日。");
    changeMusic("LLWork2.mid");
    ShowPartnerPose(1);
    ShowSpeech(Konatsu, "おはよう、" + kun + "！　昨日の取締役のお仕事、大成功だったって！");
    ShowPlayerLine("おはよう。みんなのおかげだよ。");
    ShowNarration("ふと机の上を見ると、見慣れない封筒が置いてあった。");
    ShowPlayerLine("なんだこれ……社長からの呼び出し？");
    ShowSpeech(Konatsu, "えっ、社長から!?　社長室なんて、めったに入れないんだよ！");
    ShowPlayerLine("明日の朝、社長室へ来るように……か。何の話だろう。");
    ShowSpeech(Konatsu, "あ、それ、わたしも一緒に来るようにって言われてるんだ。");
    ShowNarration("社長直々の呼び出し。いったい何が待っているのだろう。");
    ShowPlayerLine("小夏も一緒なら心強いよ。");

    // showPartnerSmile replaces the numbered pose for the dinner invitation. ShowPartnerPose(2)
    // then switches back.
    showPartnerSmile();
    ShowSpeech(Konatsu, "ねえ、" + kun + "。……今夜って、あいてる？");
    ShowPlayerLine("今夜？　とくに予定はないけど。");
    ShowSpeech(
        Konatsu,
        "よかったら、二人でごはん食べに行かない？　部長のお祝い、まだちゃんとしてなかったし。");
    ShowPlayerLine("二人で……？　ああ、いいよ。");

    ShowPartnerPose(2);
    ShowSpeech(Konatsu, "やった！　じゃあ、お仕事が終わったら玄関で待ち合わせね！");
    ShowPlayerLine("わかった。定時で上がれるようにがんばるよ。");

    // The save point is taken while the stored board stage is still 3. Stage 4 is written only
    // after the music is closed.
    SavePoint("Scene5");
    TR_Midi::CloseMidi();
    storeBoardStage(4);
}

} // namespace QVN
