#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What the benchmarks share: a clock that means the same in every process, figures, and
// running this benchmark's own executable again as a child process.
namespace bench {

// Microseconds on the system's monotonic clock, comparable between processes.
qint64 monotonicMicroseconds();

// Processor time (user and system, all threads) this process has used, in microseconds.
qint64 processCpuMicroseconds();

// Peak resident memory of this process in kilobytes.
qint64 peakResidentKilobytes();

double median(std::vector<double> values);

// Prints one figure as "name: value unit (target)".
void printFigure(const QString& name, double value, const QString& unit, const QString& target);

// Runs this executable with the given arguments and extra environment (NAME=value) and returns
// its standard output split into lines; empty when it did not end normally.
QStringList runSelf(const QStringList& arguments, const QStringList& environment = {});

// Prints "label <microseconds now>" on standard output, for the parent to read.
void reportMoment(const char* label);

// The moment a child reported under the label, or -1.
qint64 reportedMoment(const QStringList& lines, const QString& label);

} // namespace bench
