// The loudness table of the game's music and wave effects (EBU R128 integrated loudness and
// sample peak), pieces rendered through the game's synthesiser, effects as the engine plays
// them on both channels. Reads the built game data directory (QUORVIN_DATA, or build/gamedata).
#include "BenchSupport.h"

#include "support/Loudness.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void printRow(const QString& file, const Loudness& loudness) {
    if (!loudness.measured)
        std::printf("%-16s  not measured\n", qPrintable(file));
    else
        std::printf("%-16s  %6.1f LUFS  peak %5.1f dBFS\n", qPrintable(file), loudness.lufs,
                    loudness.peakDb);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QString directory = qEnvironmentVariable("QUORVIN_DATA");
    if (directory.isEmpty())
        directory = QStringLiteral("build/gamedata");
    for (const QString& name : dataFileNames(directory, QStringLiteral("mid")))
        printRow(name + ".mid", pieceLoudness(directory + '/' + name + ".mid"));
    for (const QString& name : dataFileNames(directory, QStringLiteral("wav")))
        printRow(name + ".wav", effectLoudness(directory + '/' + name + ".wav"));
}
