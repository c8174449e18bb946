/*
 * Converts text to numbers leniently. val reads the longest leading part that forms a number and
 * ignores the rest. The integer conversions round half to even and return the caller's fallback
 * when the value is not finite or does not fit.
 */
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the run of digits starting at position.
qsizetype digitsAt(const QString& text, qsizetype position) {
    qsizetype end = position;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - position;
}

template <class Int> Int fitOr(double value, Int fallback) {
    if (!std::isfinite(value))
        return fallback;
    const double rounded = roundHalfEven(value);
    // The range is checked on the rounded value: 32767.4 fits an int16, but 32767.5 rounds to the
    // even 32768 and gives the fallback.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return fallback;
    return static_cast<Int>(rounded);
}

} // namespace

double val(const QString& text) {
    qsizetype start = 0;
    // Only spaces and tabs are skipped, so text starting with a newline reads as 0.
    while (start < text.size() && isBlank(text[start]))
        ++start;
    qsizetype end = start;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    const qsizetype integerDigits = digitsAt(text, end);
    end += integerDigits;
    qsizetype fractionDigits = 0;
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        fractionDigits = digitsAt(text, end + 1);
        // A lone point with no digit on either side is not taken: ".x" reads as 0.
        if (fractionDigits > 0 || integerDigits > 0)
            end += 1 + fractionDigits;
    }
    if (integerDigits == 0 && fractionDigits == 0)
        return 0.0;
    // Example: " 12.5e3xyz" reads "12.5e3", giving 12500. An "e" with no digits after it is left
    // out, so "3e" reads as 3.
    if (end < text.size() && (text[end] == QLatin1Char('e') || text[end] == QLatin1Char('E'))) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() &&
            (text[exponent] == QLatin1Char('-') || text[exponent] == QLatin1Char('+')))
            ++exponent;
        const qsizetype exponentDigits = digitsAt(text, exponent);
        if (exponentDigits > 0)
            end = exponent + exponentDigits;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    // Input that does not give a finite value, such as "1e999", yields 0.
    return ok && std::isfinite(value) ? value : 0.0;
}

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-half-to-even by default: 2.5
    // gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

std::int16_t toInt16(double value, std::int16_t fallback) {
    return fitOr<std::int16_t>(value, fallback);
}

std::int32_t toInt32(double value, std::int32_t fallback) {
    return fitOr<std::int32_t>(value, fallback);
}

} // namespace platform
