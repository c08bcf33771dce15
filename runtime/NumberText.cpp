#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

double Round(double value)
{
    return std::round(value);
}

std::string Str(std::int64_t value)
{
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec;
    return std::string(buffer.data(), end);
}

std::string Str(int value)
{
    return Str(static_cast<std::int64_t>(value));
}

namespace {

std::string generalText(double value, int digits)
{
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, digits);
    (void)ec;
    return std::string(buffer.data(), end);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// For a number beyond the range of a double: whether it lies beyond the
// large end rather than below the smallest fraction, that is whether its
// first significant digit, moved by the exponent, stands left of the point.
// mantissa: digits with at most one point, not all zeros; exponent: its
// sign and digits, or nothing.
bool beyondTheLargeEnd(std::string_view mantissa, std::string_view exponent)
{
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));
    // The number is 0.d... times ten to the power place.
    std::int64_t place = first < point ? point - first : point + 1 - first;

    // Held far beyond any text's length, so it still decides the sign of the sum.
    constexpr std::int64_t farAway = 1'000'000'000'000'000;
    std::int64_t power = 0;
    for (char c : exponent)
        if (isDigit(c) && power < farAway)
            power = power * 10 + (c - '0');
    place += !exponent.empty() && exponent.front() == '-' ? -power : power;
    return place > 0;
}

// from_chars reads a decimal exactly and in no locale, so a comma-decimal
// desktop cannot change what a point means. It leaves a number beyond the
// range of a double to us: that is infinity or zero.
double readDecimal(bool negative, std::string_view mantissa, std::string_view exponent, std::string_view number)
{
    double value = 0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    if (error == std::errc::result_out_of_range)
        value = beyondTheLargeEnd(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

} // namespace

std::string Str(double value)
{
    if (value == 0.0)
        return "0";
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    std::string text = generalText(value, 7);
    // A speed of 0.99999999 must not read back as 1: add digits until it stays inside.
    for (int digits = 8; digits <= 17 && std::fabs(value) < 1.0 && std::fabs(Val(text)) >= 1.0; ++digits)
        text = generalText(value, digits);
    return text;
}

double Val(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // from_chars takes no leading "+": the sign is applied afterwards.
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    const std::string_view mantissa = text.substr(start, i - start);
    std::string_view exponent;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            exponent = text.substr(i + 1, j - i - 1);
        }
    }
    const std::size_t end = exponent.empty() ? i : i + 1 + exponent.size();
    return readDecimal(negative, mantissa, exponent, text.substr(start, end - start));
}

std::string Format(double value, std::string_view mask)
{
    const std::size_t point = mask.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    const bool signAllowed = mask.find('-') != std::string_view::npos;

    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return Str(value);
    std::string digits(buffer.data(), end);
    const bool allZeros = digits.find_first_not_of("0.") == std::string::npos;
    if (signAllowed && value < 0 && !allZeros)
        return "-" + digits;
    return digits;
}
