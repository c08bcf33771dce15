// Val reads whatever the user types or pastes into a text field: it never
// throws and never reads out of bounds (the sanitizer build runs this too),
// and it answers a sensible number.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {
// Feeds Val texts that are empty, enormous, mis-encoded or full of control bytes, each with the
// number it must answer without throwing. Infinite answers are compared exactly, the rest within
// the four units in the last place that EXPECT_DOUBLE_EQ allows. A separate test checks that Val
// stops at the end of a string_view instead of reading on into the bytes that follow it.
constexpr double inf = std::numeric_limits<double>::infinity();

struct HostileText {
    const char* what;
    std::string text;
    double expected;
};

// Google Test prints the parameter with this in test names and failures; printing only the label
// keeps 100,000-byte texts out of the output.
void PrintTo(const HostileText& h, std::ostream* os)
{
    *os << h.what;
}

std::string repeated(char c, std::size_t count)
{
    return std::string(count, c);
}

// As the rows show, Val skips leading blanks, reads the longest number at the start and ignores
// the rest; any other first byte gives 0. Overflow is decided by digits and exponent together: "1"
// followed by 10,000 zeros and "e-10000" is 1, while the same digits with "e-9000" stay at 1e1000,
// which is infinite.
const HostileText hostileTexts[] = {
    {"empty", "", 0},
    {"a lone minus", "-", 0},
    {"a lone point", ".", 0},
    {"a minus and a point", "-.", 0},
    {"an exponent without digits", "1e", 1},
    {"an exponent far too large", "1e99999", inf},
    {"a negative exponent far too small", "-1e-99999", 0},
    {"10,000 digits", "1" + repeated('0', 9999), inf},
    {"10,000 negative digits", "-" + repeated('9', 10000), -inf},
    {"10,000 leading zeros", repeated('0', 10000) + "1.5", 1.5},
    {"10,000 decimals", "0." + repeated('3', 10000), 1 / 3.0},
    {"10,000 decimals just below 1", "0." + repeated('9', 10000), 1.0},
    {"an exponent of 10,000 digits", "1e" + repeated('9', 10000), inf},
    {"a negative exponent of 10,000 digits", "1e-" + repeated('9', 10000), 0},
    // Beyond the range of a double, the digits and the exponent together decide.
    {"just above the largest double", "1.7976931348623159e308", inf},
    {"400 zeros after the point, then a digit", "0." + repeated('0', 400) + "1", 0},
    {"a negative number below the smallest fraction", "-0.5e-330", 0},
    {"10,000 digits brought back by the exponent", "1" + repeated('0', 10000) + "e-10000", 1},
    {"10,000 digits not brought back far enough", "1" + repeated('0', 10000) + "e-9000", inf},
    {"10,000 zeros after the point lifted by the exponent", "0." + repeated('0', 9999) + "15e10000", 1.5},
    {"400 zeros after the point lifted too far", "0." + repeated('0', 400) + "1e800", inf},
    {"100,000 blanks then a number", repeated(' ', 100000) + "7", 7},
    {"100,000 points", repeated('.', 100000), 0},
    {"100,000 minus signs", repeated('-', 100000), 0},
    {"control characters before", "\x01\x02\x7f" "5", 0},
    {"a line break before", "\n5", 0},
    {"control characters after", "2.5\x01\x1b[0m", 2.5},
    {"an embedded NUL", std::string("4.5\0" "99", 6), 4.5},
    {"a NUL first", std::string("\0" "3", 2), 0},
    {"invalid UTF-8 before", "\xff\xfe" "0.5", 0},
    {"invalid UTF-8 after", "0.5\xff", 0.5},
    {"a cut-off UTF-8 sequence", "\xc3", 0},
    {"a UTF-8 minus sign", "\xe2\x88\x92" "1", 0},
    {"full-width digits", "\xef\xbc\x91", 0},
    {"a decimal comma", "0,6", 0},
};

class ValOnHostileText : public testing::TestWithParam<HostileText> {};

TEST_P(ValOnHostileText, NeverThrowsAndAnswersASensibleNumber)
{
    const HostileText& h = GetParam();
    // NaN fails every comparison below, so a throw that leaves value untouched also fails the
    // check.
    double value = std::nan("");
    EXPECT_NO_THROW(value = Val(h.text));
    if (std::isinf(h.expected))
        EXPECT_EQ(value, h.expected);
    else
        EXPECT_DOUBLE_EQ(value, h.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValOnHostileText, testing::ValuesIn(hostileTexts));

TEST(ValOnAView, ReadsOnlyTheBytesOfTheView)
{
    // The digits after the view's end belong to someone else.
    const std::string buffer = "12345";
    // The view "12" must give 12, not 12345 from the bytes beyond its end.
    EXPECT_EQ(Val(std::string_view(buffer).substr(0, 2)), 12);
    EXPECT_EQ(Val(std::string_view(buffer).substr(0, 0)), 0);
    const std::string exponent = "2e55";
    // The view stops at "2e5", so the final "5" must not join the exponent.
    EXPECT_EQ(Val(std::string_view(exponent).substr(0, 3)), 2e5);
}
} // namespace
