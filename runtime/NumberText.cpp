#include "NumberText.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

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

// strtod in the "C" locale, so a comma-decimal desktop cannot change what a
// point means. It also gives infinity for a huge exponent, which from_chars
// would only flag as out of range.
double parseInCLocale(const std::string& number)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(number.c_str(), nullptr, cLocale);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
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
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    return parseInCLocale(std::string(text.substr(start, end - start)));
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
