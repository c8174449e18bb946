/*
 * Plays the boss's part of a cycle. The turn panel shows the boss and both dice pictures clear.
 * The boss then takes the number of steps bossStepCount gives for the stage, and each step is
 * drawn, sounded and paced. Two standing effects add scenes: the announcement effect plays a call
 * in stages 3 and 4 before the steps, and the secretary effect plays a talk after them. When the
 * meeting effect keeps him away, the turn ends before any step.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "boardgame/WorkGame.h"

#include "platform/Pacing.h"
#include "platform/Random.h"
#include "sound/TR_WAV.h"

#include <array>

namespace QVN {
namespace {

void bossStep() {
    const bool laid = stepBoss();
    PlaceBoss(BossX, BossY);
    // The first sound plays when stepBoss returns true, the second otherwise.
    TR_WAV::PlayWave(laid ? QStringLiteral("wkgwv1.wav") : QStringLiteral("wkgwv2.wav"));
    DrawWorkField();
    UpdateClock();
    platform::pause(800);
}

void publicAddress() {
    static const std::array<QString, 4> endings{
        QStringLiteral("、やほ～。元気してる～？"),
        QStringLiteral("、え～と…何でもありませ～ん。"),
        QStringLiteral("、本日は晴天…かなぁ？"),
        QStringLiteral("、バー「くるる」のママさんからツケを払ってくださいとの連絡です～。"),
    };
    const int ending = platform::randomBelow(4);
    ShowBoardSpeech(QStringLiteral("ここな"), QStringLiteral("ぴんぽんぱんぽ～ん。") + BossTitle +
                                                  QStringLiteral("、") + BossTitle +
                                                  endings[static_cast<std::size_t>(ending)]);
    ShowBoardSpeech(BossTitle, QStringLiteral("がく。"));
}

// True when the boss is away at his meeting this turn (the scene plays at 15:00 sharp).
bool bossAtMeeting() {
    if (!bossAwayAtMeeting())
        return false;
    WorkGame& window = workGameWindow();
    // ClockHour starts at 9.0 and grows by 0.5 each cycle, both exact in binary, so the equality
    // test can hit a whole or half hour exactly.
    if (ClockHour == kMeetingHour) {
        showSecretary();
        ShowBoardSpeech(QStringLiteral("紗良"), BossTitle + QStringLiteral("、面会のお時間です。"));
        ShowBoardSpeech(BossTitle, QStringLiteral("あ…ああ、そうか、止むを得んな…。"));
        window.tmpImage->clear();
    }
    // Cleared on every turn he is away, not only on the turn of the meeting scene.
    window.g_jyousi[0]->clear();
    return true;
}

} // namespace

void BossTurn() {
    WorkGame& window = workGameWindow();
    ShowTurnOwner(2);
    window.lblDice[0]->clear();
    window.lblDice[1]->clear();

    // Counted before either scene, so neither scene changes this turn's steps.
    const int steps = bossStepCount(BoardStage);
    // Runs before the meeting check, so the announcement plays even on a turn when the boss then
    // stays away.
    if (ActiveEffect == kMovePublicAddress && (BoardStage == 3.0 || BoardStage == 4.0))
        publicAddress();
    if (bossAtMeeting())
        return;
    for (int step = 0; step < steps; ++step)
        bossStep();

    if (ActiveEffect == kMoveBossWithSecretary) {
        showSecretary();
        ShowBoardSpeech(QStringLiteral("紗良"),
                        BossTitle + QStringLiteral("、そしてそのあとの予定が…"));
        ShowBoardSpeech(BossTitle, QStringLiteral("う…うん、紗良くん、手早く頼むよ。"));
    }
}

} // namespace QVN
