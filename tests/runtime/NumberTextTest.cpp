// The number texts as one table of cases. The same program also runs with a
// comma-decimal C locale set (see CommaDecimalLocale below), where every case
// must give the same result: number texts never follow the user's locale.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Sets the C locale named by SARVIK_TEST_LOCALE for the whole program,
// building it into the folder LOCPATH names when it is not there yet. Both
// variables are set only by the test entry that wants the locale.
class CommaDecimalLocale : public testing::Environment {
public:
    void SetUp() override
    {
        const char* name = std::getenv("SARVIK_TEST_LOCALE");
        if (!name)
            return;
        const char* folder = std::getenv("LOCPATH");
        ASSERT_NE(folder, nullptr) << "LOCPATH must name the folder of the test locale";
        const std::string localeName = name;
        const auto dot = localeName.find('.');
        ASSERT_NE(dot, std::string::npos) << "expected a name such as de_DE.UTF-8";

        // Build before the first attempt to load it: the C library remembers a failed load.
        if (!std::filesystem::exists(std::filesystem::path(folder) / localeName)) {
            std::filesystem::create_directories(folder);
            const std::string command = "localedef -i " + localeName.substr(0, dot) + " -f "
                                      + localeName.substr(dot + 1) + " '" + folder + "/" + localeName + "'";
            const int status = std::system(command.c_str());
            if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
                GTEST_SKIP() << "localedef is not available to build " << localeName;
        }
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << "the locale " << localeName << " does not load";

        // Only a locale that really writes a decimal comma proves anything.
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%.1f", 1.5);
        ASSERT_STREQ(text.data(), "1,5");
    }
};
testing::Environment* const commaDecimalLocale = testing::AddGlobalTestEnvironment(new CommaDecimalLocale);

using Result = std::variant<double, std::string>;

struct NumberCase {
    std::string call;
    std::function<Result()> compute;
    Result expected;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.call;
}

std::string shortest(double value)
{
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

NumberCase round(double x, double expected)
{
    return {"Round(" + shortest(x) + ")", [x] { return Result(Round(x)); }, expected};
}

NumberCase str(std::int64_t x, std::string expected)
{
    return {"Str(" + std::to_string(x) + " as a whole number)", [x] { return Result(Str(x)); }, std::move(expected)};
}

NumberCase str(std::string shown, double x, std::string expected)
{
    return {"Str(" + shown + ")", [x] { return Result(Str(x)); }, std::move(expected)};
}

NumberCase val(std::string text, double expected)
{
    return {"Val(\"" + text + "\")", [text] { return Result(Val(text)); }, expected};
}

// Str's text read back by Val.
NumberCase readBack(std::string shown, double x, double expected)
{
    return {"Val(Str(" + shown + "))", [x] { return Result(Val(Str(x))); }, expected};
}

NumberCase format(double x, std::string mask, std::string expected)
{
    return {"Format(" + shortest(x) + ", \"" + mask + "\")", [x, mask] { return Result(Format(x, mask)); },
            std::move(expected)};
}

constexpr double inf = std::numeric_limits<double>::infinity();

std::vector<NumberCase> cases()
{
    return {
        // Halves go away from zero.
        round(0.5, 1), round(-0.5, -1), round(2.5, 3), round(-2.5, -3), round(1.5, 2),
        round(31.4, 31), round(10.5, 11), round(29.5, 30), round(-0.4, 0), round(-7.6, -8),
        // Where adding 0.5 and cutting goes wrong.
        round(0.49999999999999994, 0), round(4503599627370497.0, 4503599627370497.0),
        round(-4503599627370497.0, -4503599627370497.0),

        str(0, "0"), str(-42, "-42"), str(1000000, "1000000"),
        str(std::numeric_limits<std::int64_t>::max(), "9223372036854775807"),
        str(std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"),

        // The speed at slider value 32 carries an error in its last bit.
        str("32 / 20.0 - 1", 32 / 20.0 - 1, "0.6"), str("-0.6", -0.6, "-0.6"), str("0.1 + 0.2", 0.1 + 0.2, "0.3"),
        str("0.0", 0.0, "0"), str("-0.0", -0.0, "0"), str("1 / 3.0", 1 / 3.0, "0.3333333"),
        str("2 / 3.0", 2 / 3.0, "0.6666667"), str("0.125", 0.125, "0.125"), str("100.0", 100.0, "100"),
        str("-2.5", -2.5, "-2.5"), str("1234567.0", 1234567.0, "1234567"),
        readBack("1e-7", 1e-7, 1e-7), readBack("12345678.0", 12345678.0, 12345680.0),
        readBack("1.5e300", 1.5e300, 1.5e300), readBack("-2.5e-300", -2.5e-300, -2.5e-300),

        val("0.6", 0.6), val(" 0.6", 0.6), val("\t 0.6", 0.6), val("-.5", -0.5), val("+0.25", 0.25),
        val("5.", 5), val("1e3", 1000), val("2.5E-2", 0.025), val("1e", 1), val("1e+", 1), val("1e-", 1),
        val(".", 0), val("-", 0), val("+", 0), val("", 0), val("abc", 0), val("0.6abc", 0.6), val("0.6 m", 0.6),
        val("1,5", 1), val("1.5.3", 1.5), val("--1", 0), val("- 1", 0), val("0x10", 0),
        val("inf", 0), val("nan", 0), val("1e99999", inf), val("-1e99999", -inf), val("1e-99999", 0),

        format(0.6, "-##.00", "0.60"), format(-0.6, "-##.00", "-0.60"), format(14.0, "-##.00", "14.00"),
        format(-0.001, "-##.00", "0.00"), format(-0.0, "-##.00", "0.00"), format(0.0, "-###.00", "0.00"),
        format(-0.005001, "-##.00", "-0.01"), format(3.0000000000000004, "-##.00", "3.00"),
        format(4.2, "-###.00", "4.20"), format(100.8, "-###.00", "100.80"),
        format(768.06, "-##.00", "768.06"), format(-694.444, "-###.00", "-694.44"),
        format(12345.678, "-##.00", "12345.68"), format(-3.999, "-##.00", "-4.00"),
    };
}

class NumberTextTable : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTable, GivesTheExpectedResult)
{
    const NumberCase& c = GetParam();
    const Result actual = c.compute();
    if (const auto* expected = std::get_if<double>(&c.expected))
        EXPECT_EQ(std::get<double>(actual), *expected);
    else
        EXPECT_EQ(std::get<std::string>(actual), std::get<std::string>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberTextTable, testing::ValuesIn(cases()));

// The speed field rejects a typed speed outside (-1, 1) and writes the held
// speed back; that text must read back inside, or the rejection repeats forever.
TEST(StrOfASpeed, ReadsBackStrictlyInsideMinusOneToOne)
{
    std::vector<double> speeds;
    for (int n = 1; n < 2000; ++n)
        speeds.push_back(n / 1000.0 - 1);
    for (double gap : {1e-7, 5e-8, 4.9999999e-8, 1e-8, 1e-12, 1e-16})
        speeds.push_back(1 - gap);
    speeds.push_back(std::nextafter(1.0, 0.0));
    speeds.push_back(0.99999995);
    speeds.push_back(0.99999999);
    const std::size_t positives = speeds.size();
    for (std::size_t i = 0; i < positives; ++i)
        speeds.push_back(-speeds[i]);

    for (double speed : speeds) {
        const std::string text = Str(speed);
        const double back = Val(text);
        EXPECT_GT(back, -1.0) << "Str(" << shortest(speed) << ") = " << text;
        EXPECT_LT(back, 1.0) << "Str(" << shortest(speed) << ") = " << text;
        EXPECT_NEAR(back, speed, 5e-7) << "Str(" << shortest(speed) << ") = " << text;
    }
}
} // namespace
