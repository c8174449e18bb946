// The cost of synthesising the game's music, and what it sounds like. Pieces of the game render
// offline through the engine's synthesiser, a buffer at a time as the audio thread does; the
// figure is the processor time that playing them in real time takes.
//
//     bench_render [directory [piece]]  saves each render (or the one piece's) as <piece>.f32
//                                       (stereo floats, 44.1 kHz)
//     bench_render compare A B          level and octave-band spectrum of the renders in B
//                                       against A
//
// Comparing the renders of two builds shows whether a change to the synthesis can be heard.
#include "BenchSupport.h"

#include "platform/GameFiles.h"
#include "sound/MidiFile.h"
#include "sound/Synthesizer.h"
#include "support/Loudness.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

namespace {

// Used both as the synthesiser's rate and to turn FFT bins into hertz in octaveBands, so renders
// read back by compare are taken to be at this rate.
constexpr int RateHz = 44100;
constexpr int BufferFrames = 1024;
// Each piece renders exactly this long whatever its own length: 2 × 44100 × 30 = 2,646,000 floats.
// The CPU figure divides by the same 30 seconds.
constexpr int RenderSeconds = 30;

// Every piece of the game's music, by name without ".mid".
std::vector<QString> pieces() {
    return dataFileNames(platform::gameDataDirectory(), QStringLiteral("mid"));
}

// Returns an empty vector when the piece cannot be opened and leaves cpuPercent as the caller set
// it. The timing covers only the render loop, not loading or preparing.
std::vector<float> render(const QString& piece, double& cpuPercent) {
    QFile file(platform::gameDataDirectory() + "/" + piece + ".mid");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    sound::Synthesizer synth(RateHz);
    synth.prepareFor(sound::midiInstruments(bytes));
    // The player is made on this synthesiser, so it is deleted before the synthesiser goes out of
    // scope at return.
    fluid_player_t* player = new_fluid_player(synth.get());
    fluid_player_add_mem(player, bytes.constData(), std::size_t(bytes.size()));
    fluid_player_play(player);
    std::vector<float> stereo(std::size_t(2) * RateHz * RenderSeconds);
    const qint64 cpuBefore = bench::processCpuMicroseconds();
    // Steps over interleaved stereo, 2 × 1024 floats a call. 2,646,000 floats give 1291 full
    // buffers and a last one of min(1024, 2032 / 2) = 1016 frames.
    for (std::size_t at = 0; at < stereo.size(); at += 2 * BufferFrames)
        synth.render(stereo.data() + at,
                     int(std::min<std::size_t>(BufferFrames, (stereo.size() - at) / 2)));
    // Percent of one core. For example, 0.15 s of CPU over 30 s of audio is 0.5 %.
    cpuPercent =
        100.0 * double(bench::processCpuMicroseconds() - cpuBefore) / (RenderSeconds * 1e6);
    delete_fluid_player(player);
    return stereo;
}

void renderAll(const QString& directory, const QString& only) {
    // An empty piece name renders every piece; otherwise only the named one, whether or not it is
    // in the data directory.
    for (const QString& piece : only.isEmpty() ? pieces() : std::vector<QString>{only}) {
        double percent = 0;
        const std::vector<float> stereo = render(piece, percent);
        bench::printFigure("synthesis of " + piece + " in real time", percent, "%",
                           "<= 0.5 % with the audio thread");
        if (directory.isEmpty())
            continue;
        QFile out(directory + "/" + piece + ".f32");
        // Raw interleaved floats in the machine's byte order, with no header. A piece that failed
        // to load writes an empty file, which compare later skips.
        if (out.open(QIODevice::WriteOnly))
            out.write(reinterpret_cast<const char*>(stereo.data()),
                      qint64(stereo.size() * sizeof(float)));
    }
}

std::vector<float> readRender(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Trailing bytes that do not fill a whole float are dropped.
    std::vector<float> samples(std::size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

double decibels(double power) {
    // The floor turns zero power into -200 dB instead of minus infinity, so identical renders
    // still give a finite figure.
    return 10 * std::log10(std::max(power, 1e-20));
}

// In-place radix-2 transform, so the size must be a power of two (4096 here). This first loop is
// the bit-reversal permutation; for n = 8, index 1 (001) swaps with 4 (100).
void fft(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Butterfly passes. Each pass doubles the span and rotates the odd half by e^(-2πik/length).
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> turn = 1;
            for (std::size_t k = 0; k < length / 2; ++k, turn *= step) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * turn;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

// Power in octave bands centred on 31.5 Hz to 16 kHz, summed over Hann-windowed frames.
std::vector<double> octaveBands(const std::vector<float>& stereo) {
    constexpr std::size_t Frame = 4096;
    constexpr int Bands = 10;
    std::vector<double> bands(Bands);
    std::vector<std::complex<double>> values(Frame);
    // Frames do not overlap, and a trailing part shorter than 4096 frames is ignored.
    for (std::size_t start = 0; start + 2 * Frame <= stereo.size(); start += 2 * Frame) {
        for (std::size_t i = 0; i < Frame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / Frame);
            // Mixes to mono by averaging left and right, then applies the window.
            values[i] = hann * (stereo[start + 2 * i] + stereo[start + 2 * i + 1]) / 2;
        }
        fft(values);
        // Skips DC and Nyquist. Bins are 44100 / 4096 ≈ 10.77 Hz apart: bin 2 (21.5 Hz) rounds to
        // band -1 and is dropped, and bin 3 (32.3 Hz) lands in band 0. Everything from about 11.3
        // kHz up to Nyquist rounds to band 9.
        for (std::size_t bin = 1; bin < Frame / 2; ++bin) {
            const double hz = double(bin) * RateHz / Frame;
            const int band = int(std::lround(std::log2(hz / 31.25)));
            if (band >= 0 && band < Bands)
                bands[std::size_t(band)] += std::norm(values[bin]);
        }
    }
    return bands;
}

void compare(const QString& before, const QString& after) {
    // Piece names come from the game data directory, not from the two folders.
    for (const QString& piece : pieces()) {
        const std::vector<float> a = readRender(before + "/" + piece + ".f32");
        const std::vector<float> b = readRender(after + "/" + piece + ".f32");
        // Skips a piece missing from the first folder, or one whose renders differ in length.
        if (a.empty() || a.size() != b.size())
            continue;
        double powerA = 0;
        double powerB = 0;
        double powerDifference = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            powerA += double(a[i]) * a[i];
            powerB += double(b[i]) * b[i];
            powerDifference += double(a[i] - b[i]) * (a[i] - b[i]);
        }
        bench::printFigure(piece + ": level change", decibels(powerB) - decibels(powerA), "dB",
                           "within 0.5 dB");
        // Music power over the power of the sample-by-sample difference; identical renders hit the
        // floor and show about 200 dB plus the music's level.
        bench::printFigure(piece + ": difference signal below the music",
                           decibels(powerA) - decibels(powerDifference), "dB", "> 40 dB");
        const std::vector<double> bandsA = octaveBands(a);
        const std::vector<double> bandsB = octaveBands(b);
        double worst = 0;
        for (std::size_t band = 0; band < bandsA.size(); ++band) {
            // A band silent in both renders gives 0 dB, since both sides sit at the floor.
            const double change = decibels(bandsB[band]) - decibels(bandsA[band]);
            // Keeps the sign of the change with the largest magnitude.
            worst = std::abs(change) > std::abs(worst) ? change : worst;
        }
        bench::printFigure(piece + ": largest octave-band change", worst, "dB", "within 1 dB");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    // "compare" counts only with exactly two folders. Otherwise the words are read as a directory
    // and a piece, so "compare A" alone renders into a directory named compare.
    if (arguments.value(0) == "compare" && arguments.size() == 3)
        compare(arguments[1], arguments[2]);
    else
        renderAll(arguments.value(0), arguments.value(1));
}
