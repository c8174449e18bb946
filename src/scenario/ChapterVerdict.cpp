/*
 * Plays the final chapter in the president's room. The president reveals the robot and the
 * training simulation, the partner objects, the girlfriend given by EndingHeroine steps forward,
 * and the player passes before an epilogue at the training building. EndingHeroine 8, the partner
 * herself, changes who reacts and who speaks last; every other value follows one shared path.
 * Company names go through companyOr and companyOf, so an emptied name still reads well.
 */
#include "scenario/Chapters.h"
#include "scenario/CompanyWording.h"
#include "scenario/Figures.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "scenario/VerdictGirlfriends.h"
#include "ui/Lines.h"

// The president's verdict: a robot, a training simulation, a missing girlfriend, and the one
// who steps forward. Also replayed from the completion summary for any ending seen.
namespace QVN {
namespace {

using Speaker::Konatsu;
using Speaker::President;
using Speaker::PresidentRobot;

void showPresident() {
    showFigure({"presi1", 720, 840, "presi2", 2790, 3360});
}

// Shows the partner bursting in, in slot 0. The overlay in slot 1 is shown only when withOverlay
// is true; otherwise it is loaded but left hidden. The mouth always waits hidden in slot 2.
void showKonatsuBurstingIn(bool withOverlay) {
    showSprite(0, 480, 0, "konadoon");
    if (withOverlay)
        showSprite(1, 480, 0, "konadoon3");
    else
        placeSprite(1, 480, 0, "konadoon3");
    placeSprite(2, 3080, 2550, "konadoon2");
}

void thePresidentsSecret(const QString& oldCompany, const QString& kun) {
    showPresident();
    ShowSpeech(President, "うむ、ご苦労だった。" + PlayerFamilyName + "くん、まずは楽にしたまえ。");
    ShowPlayerLine("は、はい。……あの、社長、本日はどういったご用件で？");
    ShowSpeech(President, "君がわが社に来てからの働きぶりは、すべて見せてもらったよ。");
    ShowPartnerLine("社長、" + kun +
                    "すごいんですよ！　どのお仕事も、ぜーんぶ定時までに片付けたんです！");
    ShowSpeech(President, "うむ。仕事の腕も、ほかの部署との人脈づくりも申し分ない。");
    ShowPlayerLine("あ、ありがとうございます。");
    ShowSpeech(President, "実は君を" + companyOr(oldCompany, "前の会社") +
                              "から引き抜いたのには、わけがあってね。");
    ShowPlayerLine("わけ、ですか？");
    ShowSpeech(President, "わが社の本当の姿は……人材派遣会社なのだ。");
    ShowPlayerLine("人材派遣……？　でも、俺たちは普通に仕事を……。");
    ShowSpeech(PresidentRobot,
               "ソシテ、ワタシは社長君３号。管理職を育てるための、社長ロボットなのダ。");
    ShowPlayerLine("ロ、ロボット!?");
    ShowPartnerLine("あー、やっぱり気づいてなかったんだ……。");
    ShowSpeech(
        PresidentRobot,
        "キミがここで過ごした日々ハ、すべて管理職を育てるためのシミュレーションだったのダ。");
    ShowPlayerLine("シミュレーション……？　じゃあ、係長も課長も部長も……。");
    ShowSpeech(PresidentRobot, "すべて訓練の一環ダ。キミの成績は、たいへん優秀であっタ。");
    ShowSpeech(PresidentRobot, "シカシ……。");
    ShowPlayerLine("しかし？");
    ShowSpeech(PresidentRobot, "管理職として派遣するには、最後の条件がひとつ足りナイ。");
    ShowSpeech(PresidentRobot,
               "キミには、支えてくれる恋人がいなイ。独り身の管理職は、不合格なのダ。");
    ShowPlayerLine("そ、そんな理由で!?");
    ShowSpeech(PresidentRobot,
               "データに例外はナイ。残念だが" + PlayerFamilyName + "くん、キミは――");
    ShowPartnerLine("ちょっと待ったーっ！");
}

void konatsuObjects(const QString& kun) {
    changeMusic("workfire.mid");
    showKonatsuBurstingIn(false);
    ShowSpeech(Konatsu, "社長！　" + kun + "には、ちゃんと彼女がいます！");
    ShowPlayerLine("えっ!?　小夏、何を言って……。");
    ShowSpeech(Konatsu, "いるったらいるの！　" + kun + "は黙ってて！");
    ShowPlayerLine("は、はい……。");

    // The president's figure replaces the partner in slots 0 and 2 for the robot's denial. Slot 1
    // still holds the hidden overlay.
    showPresident();
    ShowSpeech(PresidentRobot,
               "ピピピ……該当データなし。" + PlayerFamilyName + "くんの交際記録は、ゼロ件ダ。");
    ShowSpeech(PresidentRobot, "春日くん、ウソはいけないヨ。");

    // The second burst, at the claim that the girlfriend is here, shows the overlay. It is hidden
    // again right after that line.
    showKonatsuBurstingIn(true);
    ShowSpeech(Konatsu,
               "ウソじゃありません！　だって" + kun + "の彼女は……今、ここに来てるんですから！");
    hideSprite(1);
}

void theAftermath(const QString& newCompany) {
    silence();
    // Empty pictures go into all three slots before the office background is set, so no figure
    // from the president's room carries over into the epilogue.
    clearSprite(0);
    clearSprite(1);
    clearSprite(2);
    setBackground("jimusitu");
    ShowNarration("その後――。");
    changeMusic("OsigotoMae.mid");
    ShowNarration("俺は今、派遣先の会社で、三人の女性スタッフをまとめる管理職として働いている。");
    ShowNarration("ときどき、" + companyOf(newCompany) +
                  "研修ビルへ顔を出す。見慣れた顔が、にこやかに迎えてくれる。");
    ShowNarration("今日はロビーに、新人らしい若い男がひとり、緊張した顔で立っていた。");
    ShowNarration("彼もきっと、これから彼女たちと出会うのだろう。");
    ShowNarration(
        "研修プログラムは、俺のときよりさらに改良されたらしい。……社長君も、もう４号だとか。");
    silence();
}

} // namespace

void PlayChapterVerdict() {
    const QString oldCompany = oldCompanyName();
    const QString newCompany = newCompanyName();
    const QString kun = playerKun();
    // One line shared by both closing branches, so the epilogue ends on the same words whoever
    // says them.
    const QString backToWork =
        "はーい、みなさーん！　お昼休みはおしまいですよー！　お仕事にもどってくださーい！";

    openScene("pdntroom");
    changeMusic("president.mid");
    ShowPartnerLine("社長ー？　ご指示のお仕事、ぜんぶ終わりましたよー！");
    ShowPlayerLine("失礼します。" + PlayerFamilyName + "です。ご指示の仕事、完了しました。");
    thePresidentsSecret(oldCompany, kun);
    konatsuObjects(kun);

    // For the partner's own ending, the robot's outburst and the music change are skipped here.
    // Her scene changes the music itself once she steps forward.
    if (EndingHeroine != 8) {
        ShowPresidentLine("ナ、ナンだと!?");
        changeMusic("NSelect.mid");
    }
    playGirlfriendSteppingForward(EndingHeroine);

    showPresident();
    ShowSpeech(PresidentRobot, "……よろしイ。" + PlayerFamilyName + "くん、キミを合格とすル。");
    ShowSpeech(PresidentRobot, "本日付で、キミを正式な管理職に任命すル。おめでとウ。");
    // Pose 3 adds the smile for the partner's own ending; the other endings use plain pose 1.
    if (EndingHeroine == 8) {
        ShowPartnerPose(3);
        ShowSpeech(Konatsu, "おめでとう、" + kun + "。……これからも、ずっととなりにいさせてね。");
    } else {
        ShowPartnerPose(1);
        ShowSpeech(Konatsu, "やったね、" + kun + "！　合格おめでとう！");
    }
    ShowPlayerLine("小夏、ありがとう。全部、小夏のおかげだよ。");

    theAftermath(newCompany);
    // In the partner's ending the personnel heroine announces the end of the lunch break;
    // otherwise the partner does, in pose 2.
    if (EndingHeroine == 8) {
        showFigure(Figures::ShihoAtTheOffice);
        ShowSpeech(Speaker::Shiho, backToWork);
    } else {
        ShowPartnerPose(2);
        ShowSpeech(Konatsu, backToWork);
    }
    ShowNarration("何も変わらない毎日。変わったのは、上司がロボットじゃなくなったことくらいだ。");
}

} // namespace QVN
