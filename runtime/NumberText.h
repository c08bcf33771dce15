#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Number texts that never depend on the user's locale: "0.6" is written and
// read the same on a German, French or English desktop.

// Nearest whole number, halves away from zero, as a Double.
double Round(double value);

// The plain decimal text of a whole number.
std::string Str(std::int64_t value);
std::string Str(int value);

// At most 7 significant digits without trailing zeros; both zeros read "0".
// A value strictly between -1 and 1 always reads back through Val strictly
// inside that interval, even where 7 digits would round it to 1 or -1.
std::string Str(double value);

// The longest leading decimal number after blanks (sign, digits, point,
// digits, exponent); the rest is ignored. No number gives 0, an exponent too
// large gives plus or minus infinity. Never throws, whatever the bytes.
double Val(std::string_view text);

// Formats with a mask such as "-##.00" or "-###.00": a minus sign only when
// the text is not all zeros, every whole digit shown, a "0" before the point
// for values below 1, and as many decimals as the mask has after its point,
// rounded to nearest.
std::string Format(double value, std::string_view mask);
