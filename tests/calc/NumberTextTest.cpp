#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/NumberText.h"

namespace Kolvaro {
namespace {

TEST(NumberText, WholeDecimal) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12.0},
        {"0.35", 0.35},
        {".35", 0.35},
        {"5.", 5.0},
        {" 100 ", 100.0},
        {"+2", 2.0},
        {"-0.5", -0.5},
        {"1e-3", 0.001},
        {"1e-400", 0.0},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12a", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"-infinity", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
        {"1 2", std::nullopt},
        {"1e", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeDecimal(c.text), c.value);
    }
}

// Why a text is not a number: not one decimal number at all, or one too large to hold.
TEST(NumberText, WholeDecimalStatus) {
    const std::string nines(400, '9');
    const std::string tenToThe400 = "1" + std::string(400, '0');
    const struct {
        const char* name;
        std::string text;
        DecimalStatus status;
        double value;
    } cases[] = {
        {"a number", " 0.35 ", DecimalStatus::Number, 0.35},
        {"the largest double", "1.7976931348623157e308", DecimalStatus::Number,
         1.7976931348623157e308},
        {"too small to hold gives 0", "1e-400", DecimalStatus::Number, 0.0},
        {"just past the largest double", "1e309", DecimalStatus::TooLarge, 0.0},
        {"400 nines", nines, DecimalStatus::TooLarge, 0.0},
        {"400 nines with a point", nines + ".5", DecimalStatus::TooLarge, 0.0},
        {"1 and 400 zeros", tenToThe400, DecimalStatus::TooLarge, 0.0},
        {"negative and too large", "-1e400", DecimalStatus::TooLarge, 0.0},
        {"too large then junk", "1e400x", DecimalStatus::NotANumber, 0.0},
        {"two points", "1.2.3", DecimalStatus::NotANumber, 0.0},
        {"a lone point", ".", DecimalStatus::NotANumber, 0.0},
        {"inf", "inf", DecimalStatus::NotANumber, 0.0},
        {"empty", "", DecimalStatus::NotANumber, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecimalReading reading = ReadWholeDecimal(c.text);
        EXPECT_EQ(reading.Status, c.status);
        if (c.status == DecimalStatus::Number) {
            EXPECT_EQ(reading.Value, c.value);
        }
        EXPECT_EQ(ParseWholeDecimal(c.text).has_value(), c.status == DecimalStatus::Number);
    }
}

// Short decimal texts take a quicker road than from_chars; both must give the same double.
TEST(NumberText, QuickDecimalsMatchTheGeneralReader) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        std::string text = std::to_string(random() % 1000000000000000ULL);
        const std::size_t point = random() % (text.size() + 1);
        text.insert(point, ".");
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(ParseWholeDecimal(text), expected) << text;
    }
}

// Every combination of sign, whole digits, decimals, exponent and what follows, read by both
// readers and by from_chars on the same text: the same double bit for bit (a sign included),
// the same length read, the same verdict on a whole text. A value beyond a double is told by
// the wider long double.
TEST(NumberText, EveryFormReadsAsFromChars) {
    const char* const signs[] = {"", "+", "-"};
    const char* const wholes[] = {"",
                                  "0",
                                  "00",
                                  "5",
                                  "10",
                                  "100",
                                  "007",
                                  "123456789012345",
                                  "1234567890123456",
                                  "9007199254740993",
                                  "99999999999999999999"};
    const char* const decimals[] = {"",
                                    ".",
                                    ".0",
                                    ".1",
                                    ".5",
                                    ".25",
                                    ".000",
                                    ".10",
                                    ".100000",
                                    ".002000",
                                    ".3333333333333",
                                    ".33333333333333",
                                    ".000000000000001",
                                    ".00000000000000001",
                                    ".123456789012345678"};
    const char* const exponents[] = {"",      "e0",   "e-5",   "E+3", "e308", "e-308",
                                     "e-320", "e400", "e-400", "e",   "e+"};
    const char* const tails[] = {"", "mm", " ", ".5", "x"};
    int compared = 0;
    for (const char* sign : signs)
        for (const char* whole : wholes)
            for (const char* decimal : decimals)
                for (const char* exponent : exponents)
                    for (const char* tail : tails) {
                        const std::string text =
                            std::string(sign) + whole + decimal + exponent + tail;
                        SCOPED_TRACE(text);
                        const std::size_t start = *sign == '\0' ? 0 : 1;
                        const char* const body = text.data() + start;
                        const char* const end = text.data() + text.size();
                        double value = 0.0;
                        auto [ptr, ec] = std::from_chars(body, end, value);
                        const bool numeric = ec != std::errc::invalid_argument &&
                                             (*body == '.' || (*body >= '0' && *body <= '9'));
                        bool tooLarge = false;
                        if (numeric && ec == std::errc::result_out_of_range) {
                            long double wide = 0.0L;
                            std::from_chars(body, ptr, wide);
                            tooLarge = wide > std::numeric_limits<double>::max();
                            value = tooLarge ? HUGE_VAL : 0.0;
                        }
                        if (*sign == '-')
                            value = -value;
                        const double leading = numeric ? value : 0.0;
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(ParseLeadingNumeric(text)),
                                  std::bit_cast<std::uint64_t>(leading));
                        const DecimalReading reading = ReadWholeDecimal(text);
                        // Blanks after the number are trimmed off a whole text.
                        const bool whole = numeric && std::string_view(ptr, end).find_first_not_of(
                                                          ' ') == std::string_view::npos;
                        EXPECT_EQ(reading.Status, !whole     ? DecimalStatus::NotANumber
                                                  : tooLarge ? DecimalStatus::TooLarge
                                                             : DecimalStatus::Number);
                        if (whole && !tooLarge) {
                            EXPECT_EQ(std::bit_cast<std::uint64_t>(reading.Value),
                                      std::bit_cast<std::uint64_t>(value));
                        }
                        ++compared;
                    }
    EXPECT_EQ(compared, 3 * 11 * 15 * 11 * 5);
}

TEST(NumberText, LeadingNumeric) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0.0},      {"abc", 0.0},   {".", 0.0},      {"0.25", 0.25},      {"  4.75mm", 4.75},
        {"1.2.3", 1.2}, {"2e1x", 20.0}, {"5e", 5.0},     {"-3", -3.0},        {"+.5", 0.5},
        {"inf", 0.0},   {"nan", 0.0},   {"1e-999", 0.0}, {"1e999", HUGE_VAL}, {"-1e999", -HUGE_VAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLeadingNumeric(c.text), c.value);
    }
}

TEST(NumberText, Forms) {
    const struct {
        const char* name;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"0.000", FormatDecimals(4.5, 3), "4.500"},
        {"0.000 of the sample uniformity", FormatDecimals(5.10713, 3), "5.107"},
        {"0.0000 rounds", FormatDecimals(0.01234, 4), "0.0123"},
        {"0.0000 half away from zero", FormatDecimals(0.00005, 4), "0.0001"},
        {"Fixed carries into the integer", FormatDecimals(9.995, 2), "10.00"},
        {"Fixed of a whole number", FormatDecimals(7, 2), "7.00"},
        {"Fixed with a comma", FormatDecimals(0.25, 2, ','), "0,25"},
        {"negative rounding to zero has no sign", FormatDecimals(-0.0001, 3), "0.000"},
        {"Scientific", FormatScientific(0.000123), "1.23E-04"},
        {"Scientific of the Hazen K", FormatScientific(1.5892e-2), "1.59E-02"},
        {"Scientific carries into the exponent", FormatScientific(9.999e-5), "1.00E-04"},
        {"Scientific positive exponent", FormatScientific(9.5459), "9.55E+00"},
        {"Scientific three-digit exponent", FormatScientific(1.5e-120), "1.50E-120"},
        {"Scientific negative", FormatScientific(-0.0123), "-1.23E-02"},
        {"Scientific zero", FormatScientific(0.0), "0.00E+00"},
        {"Scientific with a comma", FormatScientific(0.000123, ','), "1,23E-04"},
        {"readable as the panel shows it", FormatReadable(5.10713, 3), "5.107"},
        {"readable zero", FormatReadable(0.0, 4), "0.0000"},
        {"readable smallest that rounds up", FormatReadable(0.00005, 4), "0.0001"},
        {"readable tiny in Scientific", FormatReadable(1.2589e-300, 4), "1.26E-300"},
        {"readable just below 1e9", FormatReadable(999999999.9994, 3), "999999999.999"},
        {"readable huge in Scientific", FormatReadable(6.3096e60, 3, ','), "6,31E+60"},
        {"0%", FormatPercent(0.96945), "97%"},
        {"0% half up", FormatPercent(0.125), "13%"},
        {"0% of a tiny negative", FormatPercent(-1e-17), "0%"},
        {"0", FormatWhole(3.0549), "3"},
        {"plain 0.5", FormatPlain(0.5), "0.5"},
        {"plain 0.29 times 100", FormatPlain(0.29 * 100), "29"},
        {"plain 12.5", FormatPlain(12.5), "12.5"},
        {"plain 100", FormatPlain(100), "100"},
        {"plain 0.0025", FormatPlain(0.0025), "0.0025"},
        {"plain with a comma", FormatPlain(6.3, ','), "6,3"},
        {"plain 15 digits", FormatPlain(1.0 / 3.0), "0.333333333333333"},
        {"plain small in exponent form", FormatPlain(1.5e-7), "1.5E-07"},
        {"plain large in exponent form", FormatPlain(2e15), "2E+15"},
        {"plain zero", FormatPlain(0.0), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The appending forms leave the text before them alone and add what the Format forms give, for
// values that carry, round to zero, go to Scientific or are not finite.
TEST(NumberText, AppendingFormsAddTheFormattedText) {
    std::vector<double> values{0.0,
                               -0.0,
                               9.995,
                               0.00005,
                               -0.0001,
                               0.09999,
                               1.2589e-300,
                               6.3e60,
                               999.9995,
                               1e9,
                               -5.5,
                               0.1261,
                               5.10713,
                               1e-5,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    for (int i = 0; i < 200; ++i)
        values.push_back(std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1.0 : -1.0));
    for (const double value : values) {
        for (const int decimals : {0, 1, 3, 4, 12}) {
            SCOPED_TRACE(testing::Message() << value << " to " << decimals);
            std::string decimalsText = "d10 = ";
            AppendDecimals(decimalsText, value, decimals, ',');
            EXPECT_EQ(decimalsText, "d10 = " + FormatDecimals(value, decimals, ','));
            std::string readableText = "U = ";
            AppendReadable(readableText, value, decimals);
            EXPECT_EQ(readableText, "U = " + FormatReadable(value, decimals));
        }
    }
}

// A negative zero, or a negative value that rounds to zero, shows no sign in any form.
TEST(NumberText, NoNegativeZero) {
    const struct {
        const char* name;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"0.000 of -0", FormatDecimals(-0.0, 3), "0.000"},
        {"0.000 of -0.0004", FormatDecimals(-0.0004, 3), "0.000"},
        {"0.0000 of -0", FormatDecimals(-0.0, 4), "0.0000"},
        {"0.0000 of -0.00004", FormatDecimals(-0.00004, 4), "0.0000"},
        {"Fixed of -0", FormatDecimals(-0.0, 2), "0.00"},
        {"Fixed of -0.004", FormatDecimals(-0.004, 2), "0.00"},
        {"Scientific of -0", FormatScientific(-0.0), "0.00E+00"},
        {"Scientific of -0 with a comma", FormatScientific(-0.0, ','), "0,00E+00"},
        {"Scientific of a tiny negative keeps its sign", FormatScientific(-1e-300), "-1.00E-300"},
        {"0% of -0", FormatPercent(-0.0), "0%"},
        {"0% of -0.004", FormatPercent(-0.004), "0%"},
        {"0 of -0", FormatWhole(-0.0), "0"},
        {"0 of -0.4", FormatWhole(-0.4), "0"},
        {"plain of -0", FormatPlain(-0.0), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_FALSE(std::signbit(WithoutNegativeZero(-0.0)));
    EXPECT_EQ(WithoutNegativeZero(-2.5), -2.5);
}

// Qt sets the C locale from the user's environment; none of the texts may follow it.
TEST(NumberText, IgnoresACommaDecimalLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing (scripts/install-deps generates it)";
    ASSERT_EQ(std::stod("0.35"), 0.0) << "the locale is really comma-decimal";
    EXPECT_EQ(ParseWholeDecimal("0.35"), 0.35);
    EXPECT_EQ(ParseWholeDecimal("0,35"), std::nullopt);
    EXPECT_EQ(ParseLeadingNumeric("6.3"), 6.3);
    EXPECT_EQ(FormatScientific(1.5892e-2), "1.59E-02");
    EXPECT_EQ(FormatDecimals(5.10713, 3), "5.107");
    EXPECT_EQ(FormatPlain(12.5), "12.5");
    EXPECT_EQ(FormatPlain(12.5, ','), "12,5");
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
} // namespace Kolvaro
