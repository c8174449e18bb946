// Processor time the game uses while a window waits for the player: a shown window, the audio
// engine running, and the wait of every line procedure (platform::WaitUntil on the event queue).
// Measured without the audio engine (the wait alone), with the engine and the music closed,
// and with a piece playing and the once-a-second KeepMidiPlaying timer the story windows run.
#include "BenchSupport.h"

#include "platform/Pacing.h"
#include "sound/SdlAudioEngine.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "support/SoundFixtures.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int WaitMs = 5000;

// Percent of one core used during a wait of WaitMs for a flag that a timer sets.
double percentOfCoreWhileWaiting() {
    int advanced = 0;
    QTimer::singleShot(WaitMs, [&advanced] { advanced = -1; });
    const qint64 cpuBefore = bench::ProcessCpuMicroseconds();
    const qint64 wallBefore = bench::MonotonicMicroseconds();
    platform::WaitUntil([&advanced] { return advanced != 0; });
    const double cpu = double(bench::ProcessCpuMicroseconds() - cpuBefore);
    return 100.0 * cpu / double(bench::MonotonicMicroseconds() - wallBefore);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir data;
    QDir::setCurrent(data.path());
    WriteFile("loop.mid", MidiFileOfSixteenths(480, 500000, 256, {0, 33, 48}));
    QLabel window(QStringLiteral("クリックしてください"));
    window.show();
    platform::Pause(200);
    bench::PrintFigure("CPU while waiting, no audio engine", percentOfCoreWhileWaiting(), "%",
                       "< 0.5 % of one core");

    auto engine = std::make_unique<sound::SdlAudioEngine>();
    engine->waitUntilReady();
    sound::InstallEngine(std::move(engine));
    bench::PrintFigure("CPU while waiting, music closed", percentOfCoreWhileWaiting(), "%",
                       "< 0.5 % of one core");

    QVN::CurrentMidi = QStringLiteral("loop.mid");
    QTimer keepPlaying;
    QObject::connect(&keepPlaying, &QTimer::timeout, &TR_Midi::KeepMidiPlaying);
    keepPlaying.start(1000);
    TR_Midi::KeepMidiPlaying();
    bench::PrintFigure("CPU while waiting, music playing (3 voices)", percentOfCoreWhileWaiting(),
                       "%", "none; synthesis");
    TR_Midi::CloseMidi();
    sound::InstallEngine(nullptr);
}
