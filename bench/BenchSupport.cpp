/*
 * Shared helpers for the benchmarks: clock readings, process figures, and running this executable
 * again as a child. reportMoment in a child and reportedMoment in the parent work as a pair. The
 * child prints "label micros" lines, runSelf collects its standard output as lines, and the parent
 * looks up the label among them.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace bench {

qint64 monotonicMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

qint64 processCpuMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds are widened to 64 bits before being multiplied into microseconds.
    auto micros = [](const timeval& time) { return qint64{time.tv_sec} * 1000000 + time.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

qint64 peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: {1,3,5,7} gives (3+5)/2 = 4.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printFigure(const QString& name, double value, const QString& unit, const QString& target) {
    std::printf("%-52s %9.2f %-4s (target %s)\n", qPrintable(name), value, qPrintable(unit),
                qPrintable(target));
    // Flushed so figures appear at once, and in order, when output is piped.
    std::fflush(stdout);
}

QStringList runSelf(const QStringList& arguments, const QStringList& environment) {
    QProcess child;
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        childEnvironment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    child.setProcessEnvironment(childEnvironment);
    // Qt's notes about the offscreen platform would bury the figures.
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // A 30-second timeout or a crash gives an empty list; a nonzero exit code still returns the
    // output.
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void reportMoment(const char* label) {
    std::printf("%s %lld\n", label, static_cast<long long>(monotonicMicroseconds()));
    std::fflush(stdout);
}

qint64 reportedMoment(const QStringList& lines, const QString& label) {
    for (const QString& line : lines) {
        if (line.section(' ', 0, 0) == label)
            return line.section(' ', 1, 1).toLongLong();
    }
    return -1;
}

} // namespace bench
