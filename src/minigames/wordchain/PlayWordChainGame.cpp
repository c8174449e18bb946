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

void Clap() {
    TR_WAV::PlayWave(QStringLiteral("ygwav1.wav"));
}

// Waits steps × stepMs in short sleeps, handling clicks after each one.
void WaitInSteps(int steps, int stepMs) {
    for (int step = 0; step < steps; ++step) {
        platform::Sleep(stepMs);
        platform::DoEvents();
    }
}

// The themes, or nothing after telling the player that the game cannot be played.
std::optional<std::vector<WordChainTheme>> ThemesOrReport() {
    auto themes = LoadWordChainThemes();
    if (!themes)
        QMessageBox::warning(
            nullptr, QStringLiteral("Quorvin"),
            QStringLiteral("山手線ゲームのお題のファイル「YamateG.K」が見つからないか、"
                           "読み取れません。\r\nこのゲームは飛ばして先へ進みます。"));
    return themes;
}

void ShowRulesPage(YamateGame& window, const QString& text) {
    window.Label4->setText(text);
    window.Label4->show();
    ui::waitForFlag(MessageAdvanced);
}

// Shows the theme for three seconds, with the give-up button from the sixth attempt on; true
// when the player has given up.
bool ShowTheme(YamateGame& window, const QString& title, int attempts) {
    window.Label4->hide();
    window.Label2->setText(QStringLiteral("今回のテーマは") + title + QStringLiteral("！"));
    if (attempts >= kAttemptsBeforeGiveUp)
        window.Command2->show();
    WaitInSteps(60, 50);
    window.Command2->hide();
    return GiveUpPressed != 0;
}

void ShowAnswering(YamateGame& window, int turn) {
    window.Image1[0]->setPicture(window.Image1[turn]->picture());
}

void ColleagueTurn(YamateGame& window, WordChainAttempt& attempt) {
    Clap();
    platform::Pause(600);
    Clap();
    window.Label2->clear();
    platform::Pause(600);
    window.Label2->setText(attempt.word(attempt.PickColleagueWord()));
    platform::Pause(500);
    platform::Pause(500);
}

// Only the button last pressed when the second clap's 600 ms are over counts.
WordChainVerdict PlayerTurn(YamateGame& window, WordChainAttempt& attempt) {
    attempt.FillOptions();
    for (int index = 0; index < WordChainAttempt::kOptions; ++index)
        window.Command1[index]->setText(attempt.optionWord(index + 1));
    ChoiceResult = 0;
    for (QPushButton* button : window.Command1)
        button->show();
    for (int clap = 0; clap < 2; ++clap) {
        Clap();
        WaitInSteps(12, 50);
        window.Label2->setText(attempt.optionWord(ChoiceResult));
    }
    for (QPushButton* button : window.Command1)
        button->hide();
    return attempt.Judge(ChoiceResult);
}

// Plays the laps of one attempt; true when the player's last answer was safe.
bool PlayLaps(YamateGame& window, WordChainAttempt& attempt) {
    bool survived = false;
    for (int lap = attempt.laps(); lap >= 1; --lap) {
        for (int turn = 1; turn < kPlayerTurn; ++turn) {
            ShowAnswering(window, turn);
            ColleagueTurn(window, attempt);
        }
        ShowAnswering(window, kPlayerTurn);
        const WordChainVerdict verdict = PlayerTurn(window, attempt);
        window.Label3->setText(verdict.text);
        survived = !verdict.out;
        WaitInSteps(2, 500);
        window.Label3->clear();
        if (!survived)
            break;
    }
    return survived;
}

void TryAgain(YamateGame& window) {
    window.Label3->setText(QStringLiteral("トライアゲイン！"));
    WaitInSteps(4, 500);
    window.Label3->clear();
}

void PlayFanfare(YamateGame& window) {
    // The window's timer would start the game's music again as soon as the fanfare ends, and
    // this wait would never see the music stop.
    window.Timer1->setEnabled(false);
    minigames::PlayFanfareToTheEnd();
}

} // namespace

void PlayWordChainGame() {
    if (!ThemesOrReport())
        return;
    ui::unloadStoryWindows();
    int attempts = 0;
    bool gaveUp = false;
    GiveUpPressed = kFalse;
    YamateGame& window = SharedForm<YamateGame>::get();
    window.show();
    WordChainActive = kTrue;
    ShowRulesPage(window, kRulesPage1);
    ShowRulesPage(window, kRulesPage2);

    while (WordChainActive != 0) {
        const auto themes = ThemesOrReport();
        if (!themes) {
            WordChainActive = kFalse;
            return;
        }
        WordChainAttempt attempt((*themes)[platform::RandomBelow(int(themes->size()))]);
        gaveUp = ShowTheme(window, attempt.title(), attempts);
        if (gaveUp || PlayLaps(window, attempt))
            WordChainActive = kFalse;
        else
            TryAgain(window);
        ++attempts;
    }
    if (!gaveUp)
        PlayFanfare(window);
}

void unloadWordChainGame() {
    SharedForm<YamateGame>::Unload();
}

} // namespace QVN
