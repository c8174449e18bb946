/*
 * Runs the word-chain game. It loads the themes, skipping the game if they cannot be read, and
 * shows two rules pages. It then repeats attempts until the player survives every lap or gives up.
 * An attempt shows a random theme, then plays laps of three colleague turns and one player turn,
 * all paced by claps. A player who is out sees "try again", and a new attempt starts with the
 * themes loaded afresh. The window's buttons reach this code through MessageAdvanced,
 * GiveUpPressed and ChoiceResult, which they set while the waits handle events. A fanfare closes
 * the game unless the player gave up.
 */
#include "minigames/MiniGames.h"

#include "minigames/common/MiniGameForm.h"
#include "minigames/wordchain/WordChainAttempt.h"
#include "minigames/wordchain/WordChainThemes.h"
#include "minigames/wordchain/YamateGame.h"
#include "platform/Pacing.h"
#include "platform/Random.h"
#include "sound/TR_Midi.h"
#include "sound/TR_WAV.h"
#include "state/GameState.h"
#include "ui/ClickableLabel.h"
#include "ui/GameTimer.h"
#include "ui/ImageControl.h"
#include "ui/PlayerWaits.h"
#include "ui/StoryWindows.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace QVN {
namespace {

// The give-up button is offered from the sixth attempt on.
constexpr int kAttemptsBeforeGiveUp = 5;
// Turns 1 to 3 are the colleagues and 4 is the player; each is also an index into Image1, whose
// picture is copied into Image1[0] for the one answering.
constexpr int kPlayerTurn = 4;

const QString kNewLine = QStringLiteral("\r\n");

const QString kRulesPage1 =
    QStringList{
        QStringLiteral("【山手線ゲーム】"),
        QStringLiteral("　このゲームは、あるテーマに従った単語を、テンポに合わせて各自順番に"
                       "言っていくゲームです。"),
        QStringLiteral("　たとえば、テーマが「京浜東北線の駅名」だったら、「大宮」「上野」"
                       "「蒲田」「横浜」などの単語を答えていけばいいのです。"),
        QStringLiteral("　このとき、駅の並び順に答えていく必要はありません。ただし、前に誰かが"
                       "答えた単語を2回言ったり、テーマとは関係ない単語を答えたらアウトで"
                       "す。"),
        QString(),
        QString(),
        QStringLiteral("[Hit any key]")}
        .join(kNewLine);

const QString kRulesPage2 =
    QStringList{
        QStringLiteral("【山手線ゲーム】"),
        QStringLiteral("　答えは手拍子が2回鳴ってから答えます。テンポに遅れるとアウトですが、"
                       "早めに答えるのはセーフです。できるだけ早めに答えるのがコツです。"),
        QStringLiteral("　小夏→詩織→紗良→あなた→小夏…の順番で答えていきます。答えが出尽くす"
                       "まで答えると、ゲーム終了となります。"),
        QStringLiteral("　また、どうしてもうまくいかないときは、ギブアップすることもできます。"),
        QStringLiteral("　それでは、がんばって、行ってみましょう！"),
        QString(),
        QStringLiteral("[Hit any key]")}
        .join(kNewLine);

void clap() {
    TR_WAV::PlayWave(QStringLiteral("ygwav1.wav"));
}

// Waits steps × stepMs in short sleeps, handling clicks after each one.
void waitInSteps(int steps, int stepMs) {
    // Events are handled after every step, so buttons can set their globals during the wait. For
    // example, 12 × 50 ms gives the 600 ms after a clap.
    for (int step = 0; step < steps; ++step) {
        platform::Sleep(stepMs);
        platform::doEvents();
    }
}

// The themes, or nothing after telling the player that the game cannot be played.
std::optional<std::vector<WordChainTheme>> themesOrReport() {
    // This load only checks that the themes can be read; each attempt loads them again.
    auto themes = loadWordChainThemes();
    if (!themes)
        QMessageBox::warning(
            nullptr, QStringLiteral("Quorvin"),
            QStringLiteral("山手線ゲームのお題のファイル「YamateG.K」が見つからないか、"
                           "読み取れません。\r\nこのゲームは飛ばして先へ進みます。"));
    return themes;
}

void showRulesPage(YamateGame& window, const QString& text) {
    window.Label4->setText(text);
    window.Label4->show();
    ui::waitForFlag(MessageAdvanced);
}

// Shows the theme for three seconds, with the give-up button from the sixth attempt on; true
// when the player has given up.
bool showTheme(YamateGame& window, const QString& title, int attempts) {
    window.Label4->hide();
    window.Label2->setText(QStringLiteral("今回のテーマは") + title + QStringLiteral("！"));
    // attempts counts finished attempts, so 5 here means the sixth.
    if (attempts >= kAttemptsBeforeGiveUp)
        window.Command2->show();
    // 60 × 50 ms gives the three seconds the theme stays up.
    waitInSteps(60, 50);
    window.Command2->hide();
    // Read after the wait, so a press at any time within the three seconds counts.
    return GiveUpPressed != 0;
}

void showAnswering(YamateGame& window, int turn) {
    window.Image1[0]->setPicture(window.Image1[turn]->picture());
}

void colleagueTurn(YamateGame& window, WordChainAttempt& attempt) {
    // The word appears 600 ms after the second clap and stays for a second before the next turn.
    clap();
    platform::pause(600);
    clap();
    window.Label2->clear();
    platform::pause(600);
    window.Label2->setText(attempt.word(attempt.pickColleagueWord()));
    platform::pause(500);
    platform::pause(500);
}

// Only the button last pressed when the second clap's 600 ms are over counts.
WordChainVerdict PlayerTurn(YamateGame& window, WordChainAttempt& attempt) {
    attempt.fillOptions();
    for (int index = 0; index < WordChainAttempt::kOptions; ++index)
        window.Command1[index]->setText(attempt.optionWord(index + 1));
    // Reset so that a choice from an earlier turn cannot carry over.
    ChoiceResult = 0;
    for (QPushButton* button : window.Command1)
        button->show();
    // After each clap the label shows the current choice. Only the choice standing after the
    // second clap's 600 ms is judged.
    for (int round = 0; round < 2; ++round) {
        clap();
        waitInSteps(12, 50);
        window.Label2->setText(attempt.optionWord(ChoiceResult));
    }
    for (QPushButton* button : window.Command1)
        button->hide();
    return attempt.judge(ChoiceResult);
}

// Plays the laps of one attempt; true when the player's last answer was safe.
bool playLaps(YamateGame& window, WordChainAttempt& attempt) {
    bool survived = false;
    // Laps count down from attempt.laps(). An attempt with no laps returns false and leads to
    // another try.
    for (int lap = attempt.laps(); lap >= 1; --lap) {
        for (int turn = 1; turn < kPlayerTurn; ++turn) {
            showAnswering(window, turn);
            colleagueTurn(window, attempt);
        }
        showAnswering(window, kPlayerTurn);
        const WordChainVerdict verdict = PlayerTurn(window, attempt);
        window.Label3->setText(verdict.text);
        survived = !verdict.out;
        // The verdict stays on screen for one second.
        waitInSteps(2, 500);
        window.Label3->clear();
        if (!survived)
            break;
    }
    return survived;
}

void tryAgain(YamateGame& window) {
    window.Label3->setText(QStringLiteral("トライアゲイン！"));
    waitInSteps(4, 500);
    window.Label3->clear();
}

void playFanfare(YamateGame& window) {
    // The window's timer would start the game's music again as soon as the fanfare ends, and
    // this wait would never see the music stop.
    window.Timer1->setEnabled(false);
    minigames::playFanfareToTheEnd();
}

} // namespace

void PlayWordChainGame() {
    // Checked before the story windows are unloaded, so a missing file leaves the story's screen
    // as it was.
    if (!themesOrReport())
        return;
    ui::unloadStoryWindows();
    int attempts = 0;
    bool gaveUp = false;
    // Cleared before the window appears, so a press from an earlier game does not end this one at
    // its first theme.
    GiveUpPressed = kFalse;
    YamateGame& window = SharedForm<YamateGame>::get();
    window.show();
    WordChainActive = kTrue;
    showRulesPage(window, kRulesPage1);
    showRulesPage(window, kRulesPage2);

    while (WordChainActive != 0) {
        const auto themes = themesOrReport();
        // If the file cannot be read again later, the game ends here without a fanfare.
        if (!themes) {
            WordChainActive = kFalse;
            return;
        }
        // Each attempt gets a theme picked at random from the freshly loaded list.
        WordChainAttempt attempt((*themes)[platform::randomBelow(int(themes->size()))]);
        gaveUp = showTheme(window, attempt.title(), attempts);
        if (gaveUp || playLaps(window, attempt))
            WordChainActive = kFalse;
        else
            tryAgain(window);
        ++attempts;
    }
    // The fanfare plays only when the player won by surviving, not after giving up.
    if (!gaveUp)
        playFanfare(window);
}

void unloadWordChainGame() {
    SharedForm<YamateGame>::Unload();
}

} // namespace QVN
