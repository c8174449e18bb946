// Processor time the game uses while it waits for the player, in the states players wait in:
// the settings window with its music, a line of the story with music, and the office board game
// rolling its dice until the space bar stops them; also a bare wait without the audio engine.
// Each state runs in a fresh child process at real-time pace with the game's own data, and is
// measured over MeasureMs after it has settled.
#include "BenchSupport.h"

#include "boardgame/BoardGame.h"
#include "platform/GameApplication.h"
#include "platform/Pacing.h"
#include "settings/Settings.h"
#include "sound/SdlAudioEngine.h"
#include "sound/SystemAudio.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/TestEnvironment.h"
#include "ui/Lines.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

namespace {

constexpr int SettleMs = 2000;
constexpr int MeasureMs = 5000;
constexpr int Repeats = 3;

// Measures from SettleMs on for MeasureMs, prints the percentage of one core and ends the child.
void measureThenExit() {
    QTimer::singleShot(SettleMs, [] {
        const qint64 cpuBefore = bench::processCpuMicroseconds();
        const qint64 wallBefore = bench::monotonicMicroseconds();
        QTimer::singleShot(MeasureMs, [cpuBefore, wallBefore] {
            const double cpu = double(bench::processCpuMicroseconds() - cpuBefore);
            const double wall = double(bench::monotonicMicroseconds() - wallBefore);
            std::printf("percent %f\n", 100.0 * cpu / wall);
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
}

void bareWait() {
    QLabel window(QStringLiteral("クリックしてください"));
    window.show();
    measureThenExit();
    platform::waitUntil([] { return false; });
}

void settingsWindow() {
    sound::startSystemAudio();
    measureThenExit();
    QVN::ShowSettings();
}

void lineWithMusic() {
    sound::startSystemAudio();
    QVN::CurrentMidi = QStringLiteral("LLWork2.mid");
    TR_Midi::PlayMidi(QVN::CurrentMidi);
    SharedForm<MainPicture>::get().show();
    SharedForm<MainMessage>::get().show();
    measureThenExit();
    QVN::ShowNarration(QStringLiteral("配属先は、本社ビルの片隅にある小さな課だった。"));
}

void boardGameDice() {
    sound::startSystemAudio();
    QVN::writeKey(QVN::Key::SceneID, QStringLiteral("1"));
    QVN::PlayerFamilyName = QStringLiteral("山田");
    measureThenExit();
    QVN::PlayWorkGame();
}

int child(int argc, char* argv[], const QString& state) {
    QApplication application(argc, argv);
    platform::setUpGameProcess();
    TestEnvironment environment(1.0);
    if (state == "bare")
        bareWait();
    else if (state == "settings")
        settingsWindow();
    else if (state == "line")
        lineWithMusic();
    else if (state == "board")
        boardGameDice();
    return 1;
}

void report(const QString& state, const QString& name, const QString& target) {
    std::vector<double> percents;
    for (int run = 0; run < Repeats; ++run) {
        const QStringList lines = bench::runSelf({"child", state});
        for (const QString& line : lines) {
            if (line.startsWith("percent "))
                percents.push_back(line.section(' ', 1).toDouble());
        }
    }
    bench::printFigure(name + ", median of " + QString::number(percents.size()),
                       bench::median(percents), "%", target);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && QString::fromLatin1(argv[1]) == "child")
        return child(argc, argv, QString::fromLatin1(argv[2]));
    QCoreApplication application(argc, argv);
    report("bare", "CPU while waiting, no audio engine", "< 0.5 % of one core");
    report("settings", "CPU in the settings window with its music", "<= 0.5 % of one core");
    report("line", "CPU while a line waits with music", "<= 0.5 % of one core");
    report("board", "CPU while the board game's dice roll", "<= 1 % of one core");
}
