/*
 * Runs one karaoke game on the shared window. It plays a warm-up tune under the rules and waits
 * for NEXT, then picks one of three patterns at random and starts the song and the window's slot
 * timer. It moves the hints along until the song passes slot 140 or stops, then shows a number
 * roulette and the score. Every exchange with the window goes through the globals KaraokeActive,
 * KaraokeInput, KaraokeSlot, KaraokeMark and MessageAdvanced, which the window's handlers set.
 */
#include "minigames/MiniGames.h"

#include "minigames/karaoke/KaraokeGame.h"
#include "minigames/karaoke/KaraokePatterns.h"
#include "platform/GameFiles.h"
#include "platform/Pacing.h"
#include "platform/Random.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "ui/Placement.h"
#include "ui/PlayerWaits.h"

#include <QMessageBox>

namespace QVN {
namespace {

bool songGoesOn() {
    // A song that ends before the last scored slot ends the game with it.
    return KaraokeSlot < karaoke::kScoredSlots && TR_Midi::IsMidiPlaying();
}

// Moves the hint strip along with the song until it has passed the last scored slot.
void followSong(KaraokeGame& window, const QString& pattern) {
    int lastSlot = 0;
    for (;;) {
        // The wait returns on a slot change or at the end of the song, so the hints are redrawn
        // once per slot rather than on every pass.
        platform::waitUntil([&] { return !songGoesOn() || KaraokeSlot != lastSlot; });
        if (!songGoesOn())
            return;
        lastSlot = KaraokeSlot;
        window.showHints(pattern, lastSlot);
    }
}

void warnMidiUnavailable(KaraokeGame& window) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvin"),
                    QStringLiteral("エラー:お使いのパソコンがMIDI演奏に対応していないため、\r\n"
                                   "ミニゲームをスキップして次に進みます。"),
                    QMessageBox::Ok, &window);
    box.exec();
}

void showRoulette(KaraokeGame& window) {
    // 101 random numbers shown 20 ms apart, about two seconds before the real score appears.
    for (int turn = 0; turn < 101; ++turn) {
        window.showScore(QString::number(platform::randomBelow(100) + 1));
        platform::pause(20);
    }
}

} // namespace

void PlayKaraokeGame() {
    // Cleared first, so that clicks made during the rules only play their sounds.
    KaraokeActive = kFalse;
    KaraokeGame& window = SharedForm<KaraokeGame>::get();
    window.show();
    CentreWindow(window);
    TR_Midi::CloseMidi();
    TR_Midi::PlayMidi(QStringLiteral("charge.mid"));

    KaraokeSlot = 0;
    window.showRules(
        {QStringLiteral("【カラオケ合いの手ゲーム】"),
         QStringLiteral(
             "　このゲームは、音楽にあわせて、マウスを使って適切な合いの手をうつゲームです。"),
         QStringLiteral(
             "　合いの手は、左下にあるボタンの3種類が用意されています(試してみてください)。"),
         QStringLiteral("　どのタイミングでどの合いの手を打つのがベストなのかは、右側にヒントが表示"
                        "されます。"),
         QStringLiteral("　マウスは大きく動かさないのがコツです。最後に得点が出ます。100点を目指し"
                        "てがんばってください。")});
    ui::waitForFlag(MessageAdvanced);
    window.hideRules();

    KaraokeInput = karaoke::emptyCalls();
    const auto patterns =
        karaoke::readPatterns(platform::gameFilePath(QStringLiteral("KaraPat.txt")));
    // A missing file leaves the chosen pattern empty, which expects no call in any slot.
    const QString pattern = patterns[platform::randomBelow(karaoke::kPatternCount)];

    TR_Midi::CloseMidi();
    TR_Midi::PlayMidi(QStringLiteral("LLWork3.mid"));
    // A slot left over from an earlier song must not take the first clicks.
    KaraokeMark = 0;
    KaraokeActive = kTrue;
    window.followSong();
    // Checked only after the song was asked to start. If it did not start, a warning is shown and
    // the game returns with no score.
    if (!TR_Midi::IsMidiPlaying()) {
        warnMidiUnavailable(window);
        return;
    }
    followSong(window, pattern);

    const int score = karaoke::score(karaoke::countMatches(pattern, KaraokeInput));
    showRoulette(window);
    window.showScore(QString::number(score) + QStringLiteral("点"));
    if (score == 100)
        TR_Midi::PlayMidi(QStringLiteral("wgfanf.mid"));
    window.showNext();
    ui::waitForFlag(MessageAdvanced);
}

void unloadKaraokeGame() {
    SharedForm<KaraokeGame>::Unload();
}

} // namespace QVN
