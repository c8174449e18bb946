// The music position against the audio clock, and the memory the engine takes with FluidR3_GM.
// A piece at 120 beats a minute (a sixteenth every 125 ms) plays; the position is read every
// millisecond, and the moment it turns to sixteenth n is compared with when the audio reaches
// n × 125 ms after PlayMidi. Positive lag: the reported position is late.
#include "BenchSupport.h"

#include "sound/SdlAudioEngine.h"
#include "sound/SoundFont.h"
#include "sound/TR_Midi.h"
#include "sound/TR_WAV.h"
#include "support/SoundFixtures.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <thread>

namespace {

constexpr double SixteenthMs = 125.0;
constexpr int Sixteenths = 48;
// Piano, guitar, bass, violin, strings, trumpet, flute and a synth lead: what a game's pieces
// typically use, each instrument's samples loaded when first selected.
const std::vector<int> Instruments{0, 24, 33, 40, 48, 56, 73, 80};

struct Lags {
    std::vector<double> ms;
    double first = 0;
    double last = 0;
};

Lags positionLags() {
    Lags lags;
    TR_Midi::PlayMidi(QStringLiteral("bench.mid"));
    const qint64 start = bench::MonotonicMicroseconds();
    const double timeoutMs = 2 * Sixteenths * SixteenthMs;
    int seen = 0;
    for (double elapsedMs = 0; seen < Sixteenths && elapsedMs < timeoutMs;) {
        const int position = TR_Midi::GetMidiPosition();
        elapsedMs = (bench::MonotonicMicroseconds() - start) / 1000.0;
        for (; seen < position; ++seen)
            lags.ms.push_back(elapsedMs - (seen + 1) * SixteenthMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!lags.ms.empty()) {
        lags.first = lags.ms.front();
        lags.last = lags.ms.back();
    }
    return lags;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir data;
    QDir::setCurrent(data.path());
    WriteFile("bench.mid", MidiFileOfSixteenths(480, 500000, Sixteenths, Instruments));
    WriteFile("ding.wav", WaveFileOfTone(300));
    auto engine = std::make_unique<sound::SdlAudioEngine>();
    engine->waitUntilReady();
    sound::InstallEngine(std::move(engine));
    TR_WAV::PlayWave(QStringLiteral("ding.wav"));

    std::printf("SoundFont: %s\n", qPrintable(sound::FindSoundFont()));
    const Lags lags = positionLags();
    double worst = 0;
    for (double lag : lags.ms)
        worst = std::max(worst, std::abs(lag));
    bench::PrintFigure("music position lag behind audio clock, median", bench::Median(lags.ms),
                       "ms", "within 30 ms");
    bench::PrintFigure("music position lag, worst of " + QString::number(lags.ms.size()), worst,
                       "ms", "within 30 ms");
    bench::PrintFigure("drift of the lag over the piece (" +
                           QString::number(Sixteenths * SixteenthMs / 1000.0) + " s)",
                       lags.last - lags.first, "ms", "none; pace of the output");
    bench::PrintFigure("peak resident memory, engine with the SoundFont",
                       bench::PeakResidentKilobytes() / 1024.0, "MB", "< 80 MB");
    sound::InstallEngine(nullptr);
}
