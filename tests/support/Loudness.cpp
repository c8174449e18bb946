/*
 * Measures the loudness of game music and sound effects with ffmpeg's ebur128 meter. MIDI pieces
 * are rendered offline through the game's Synthesizer and a FluidSynth player into interleaved
 * stereo floats, then piped to ffmpeg as raw f32le. Waves are looped from their file for four
 * seconds, channel 0 feeding both sides. Figures come from the summary ffmpeg prints on stderr,
 * and every failure returns a default Loudness.
 */
#include "support/Loudness.h"

#include "sound/MidiFile.h"
#include "sound/Synthesizer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

constexpr int RateHz = 44100;
constexpr int BlockFrames = 512;
// Reverb and release ring on after the player's last event.
constexpr int TailFrames = 2 * RateHz;
constexpr double EffectLoopSeconds = 4.0;

// Keeps the last match after the label; -inf and no match both give -200. "I: -23.0 LUFS" gives
// -23.0.
double lastNumberAfter(const QString& text, const QString& label) {
    const QRegularExpression pattern(label + QStringLiteral(":\\s+(-?[0-9.]+|-inf)"));
    double value = -200;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QString number = it.next().captured(1);
        value = number == QStringLiteral("-inf") ? -200 : number.toDouble();
    }
    return value;
}

// Runs ffmpeg's meter on the input it is given; the summary at the end holds the figures.
Loudness measure(const QStringList& input, const QByteArray& stdinBytes,
                 const QString& filter = QStringLiteral("ebur128=peak=sample")) {
    // Runs "ffmpeg -hide_banner -nostats <input> -af <filter> -f null -": the audio output is
    // discarded, and only stderr is read.
    QProcess ffmpeg;
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostats")};
    arguments << input << QStringLiteral("-af") << filter << QStringLiteral("-f")
              << QStringLiteral("null") << QStringLiteral("-");
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    if (!ffmpeg.waitForStarted())
        return {};
    ffmpeg.write(stdinBytes);
    ffmpeg.closeWriteChannel();
    // Waits up to two minutes; a timeout or non-zero exit gives an empty result.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return {};
    const QString output = QString::fromUtf8(ffmpeg.readAllStandardError());
    // The summary comes last, so only figures after the last "Summary:" are read.
    const int summary = output.lastIndexOf(QStringLiteral("Summary:"));
    if (summary < 0)
        return {};
    const QString figures = output.mid(summary);
    return {lastNumberAfter(figures, QStringLiteral("I")),
            lastNumberAfter(figures, QStringLiteral("Peak")), true};
}

std::vector<float> render(const QByteArray& midi) {
    sound::Synthesizer synth(RateHz);
    synth.prepareFor(sound::midiInstruments(midi));
    // The player is created on the synth's handle and deleted at the end whether or not the file
    // loaded.
    fluid_player_t* player = new_fluid_player(synth.get());
    std::vector<float> samples;
    if (fluid_player_add_mem(player, midi.constData(), static_cast<std::size_t>(midi.size())) ==
            FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        // 512 frames of left and right samples interleaved, 1024 floats.
        std::vector<float> block(2 * BlockFrames);
        int tail = 0;
        // The tail counts only after the player stops. 88200 frames then take 173 blocks, since
        // 172 × 512 falls just short.
        while (tail < TailFrames) {
            synth.render(block.data(), BlockFrames);
            samples.insert(samples.end(), block.begin(), block.end());
            if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING)
                tail += BlockFrames;
        }
    }
    delete_fluid_player(player);
    return samples;
}

} // namespace

Loudness pieceLoudness(const QString& midiPath) {
    QFile file(midiPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::vector<float> samples = render(file.readAll());
    if (samples.empty())
        return {};
    // The floats go to ffmpeg as raw bytes in the machine's byte order, declared f32le.
    const QByteArray bytes(reinterpret_cast<const char*>(samples.data()),
                           static_cast<qsizetype>(samples.size() * sizeof(float)));
    return measure({QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-ar"),
                    QString::number(RateHz), QStringLiteral("-ac"), QStringLiteral("2"),
                    QStringLiteral("-i"), QStringLiteral("-")},
                   bytes);
}

Loudness effectLoudness(const QString& wavePath) {
    if (!QFile::exists(wavePath))
        return {};
    // -stream_loop -1 repeats the file endlessly and -t cuts it at four seconds; pan copies
    // channel 0 to both channels before metering.
    return measure({QStringLiteral("-stream_loop"), QStringLiteral("-1"), QStringLiteral("-t"),
                    QString::number(EffectLoopSeconds), QStringLiteral("-i"), wavePath},
                   {}, QStringLiteral("pan=stereo|c0=c0|c1=c0,ebur128=peak=sample"));
}

std::vector<QString> dataFileNames(const QString& directory, const QString& suffix) {
    std::vector<QString> names;
    const QStringList files =
        QDir(directory).entryList({QStringLiteral("*.") + suffix}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        names.push_back(file.chopped(suffix.size() + 1));
    return names;
}
