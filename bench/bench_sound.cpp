// The music position against the audio clock, and the memory the engine takes with FluidR3_GM.
// A piece at 120 beats a minute (a sixteenth every 125 ms) plays; the position is read every
// millisecond, and the moment it turns to sixteenth n is compared with when the audio reaches
// n × 125 ms after PlayMidi. Positive lag: the reported position is late. The piece starts
// again several times with the music closed in between, while busy-looping neighbours keep
// every core loaded, so that the worst case of a loaded machine shows.
#include "BenchSupport.h"

#include "sound/SdlAudioEngine.h"
#include "sound/SoundFont.h"
#include "sound/TR_Midi.h"
#include "sound/TR_WAV.h"
#include "support/SoundFixtures.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <thread>

namespace {

constexpr double SixteenthMs = 125.0;
constexpr int Sixteenths = 40;
constexpr int Rounds = 6;
constexpr int ClosedBetweenRoundsMs = 700;
// Piano, guitar, bass, violin, strings, trumpet, flute and a synth lead: what a game's pieces
// typically use, each instrument's samples loaded when first selected.
const std::vector<int> Instruments{0, 24, 33, 40, 48, 56, 73, 80};

struct Lags {
    std::vector<double> ms;
    std::vector<double> playMedians;
    double first = 0;
    double last = 0;
};

void addLagsOfOnePlay(Lags& lags) {
    const std::size_t before = lags.ms.size();
    TR_Midi::PlayMidi(QStringLiteral("bench.mid"));
    const qint64 start = bench::monotonicMicroseconds();
    const double timeoutMs = 2 * Sixteenths * SixteenthMs;
    int seen = 0;
    for (double elapsedMs = 0; seen < Sixteenths && elapsedMs < timeoutMs;) {
        const int position = TR_Midi::GetMidiPosition();
        elapsedMs = (bench::monotonicMicroseconds() - start) / 1000.0;
        for (; seen < position; ++seen)
            lags.ms.push_back(elapsedMs - (seen + 1) * SixteenthMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    TR_Midi::CloseMidi();
    lags.playMedians.push_back(bench::median({lags.ms.begin() + long(before), lags.ms.end()}));
}

Lags positionLags() {
    Lags lags;
    for (int round = 0; round < Rounds; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ClosedBetweenRoundsMs));
        addLagsOfOnePlay(lags);
        if (round == 0 && !lags.ms.empty()) {
            lags.first = lags.ms.front();
            lags.last = lags.ms.back();
        }
    }
    return lags;
}

// One busy-looping neighbour process per core for as long as this benchmark runs.
class BusyNeighbours {
public:
    BusyNeighbours() {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto* process = new QProcess(&m_owner);
            process->start(QStringLiteral("sh"), {"-c", "while :; do :; done"});
            m_processes.push_back(process);
        }
    }
    ~BusyNeighbours() {
        for (QProcess* process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }
    BusyNeighbours(const BusyNeighbours&) = delete;
    BusyNeighbours& operator=(const BusyNeighbours&) = delete;

private:
    QObject m_owner;
    std::vector<QProcess*> m_processes;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir data;
    QDir::setCurrent(data.path());
    writeFile("bench.mid", midiFileOfSixteenths(480, 500000, Sixteenths, Instruments));
    writeFile("ding.wav", waveFileOfTone(300));
    auto engine = std::make_unique<sound::SdlAudioEngine>();
    engine->waitUntilReady();
    sound::installEngine(std::move(engine));
    TR_WAV::PlayWave(QStringLiteral("ding.wav"));

    std::printf("SoundFont: %s\n", qPrintable(sound::findSoundFont()));
    bench::printFigure("peak resident memory, engine with the SoundFont",
                       bench::peakResidentKilobytes() / 1024.0, "MB", "<= 65 MB");
    const BusyNeighbours neighbours;
    const Lags lags = positionLags();
    double worst = 0;
    for (double lag : lags.ms)
        worst = std::max(worst, std::abs(lag));
    bench::printFigure("music position lag under load, median", bench::median(lags.ms), "ms",
                       "within 30 ms");
    bench::printFigure("music position lag under load, worst of " + QString::number(lags.ms.size()),
                       worst, "ms", "within 30 ms");
    double worstMedian = 0;
    for (double median : lags.playMedians)
        worstMedian = std::abs(median) > std::abs(worstMedian) ? median : worstMedian;
    bench::printFigure("music position lag, median of the worst of " +
                           QString::number(lags.playMedians.size()) + " plays",
                       worstMedian, "ms", "within 30 ms");
    bench::printFigure("drift of the lag over the first play (" +
                           QString::number(Sixteenths * SixteenthMs / 1000.0) + " s)",
                       lags.last - lags.first, "ms", "none; pace of the output");
    bench::printFigure("peak resident memory after the piece played",
                       bench::peakResidentKilobytes() / 1024.0, "MB", "<= 65 MB");
    sound::installEngine(nullptr);
}
