#pragma once

#include <QString>
#include <cstdint>

// Numeric texts of the settings store and data files.
namespace platform {

// The leading-number conversion: leading blanks skipped, the longest numeric prefix taken
// (sign, digits, decimal point, exponent); text without one reads as 0.
double val(const QString& text);

// Rounds to the nearest integer, an exact half going to the even neighbour.
double roundHalfEven(double value);

// Rounded as above and returned when it fits a 16-bit integer; a value that does not fit is
// a damaged value and yields the fallback instead of overflowing.
std::int16_t toInt16(double value, std::int16_t fallback = 0);

// The same for 32-bit integers.
std::int32_t toInt32(double value, std::int32_t fallback = 0);

} // namespace platform
