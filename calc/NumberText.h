#pragma once
// Text to number and number to text, independent of the C locale (which Qt sets from the
// user's environment). Every form takes the decimal separator to write.

#include <optional>
#include <string>
#include <string_view>

namespace Kolvaro {

enum class DecimalStatus {
    Number,     // Value holds it
    NotANumber, // not one decimal number ("", ".", "1.2.3", "inf", "nan", "0x10")
    TooLarge,   // one decimal number, but its magnitude is beyond a double ("1e309")
};

struct DecimalReading {
    DecimalStatus Status = DecimalStatus::NotANumber;
    double Value = 0.0;
};

// A whole decimal number: the whole text (blanks around it allowed) must be one finite
// decimal number, such as "12", "0.35", ".5", "5.", "+2" or "1e-3". Values too small to
// hold give 0.
DecimalReading ReadWholeDecimal(std::string_view text);
// The same, giving nothing unless the text reads as a number.
std::optional<double> ParseWholeDecimal(std::string_view text);

// The leading numeric part: leading blanks skipped, then the longest prefix that reads as a
// number; 0 when there is none ("", ".", "abc"). A prefix too large to hold gives an
// infinity of its sign, one too small gives 0.
double ParseLeadingNumeric(std::string_view text);

// Every form writes a negative zero as zero: -0 gives 0, any other value itself.
inline double WithoutNegativeZero(double value) {
    return value == 0.0 ? 0.0 : value;
}

// "0.000" (decimals 3), "0.0000" (4) and "Fixed" (2): rounded half away from zero at the
// given number of decimals, at least one integer digit, no grouping.
std::string FormatDecimals(double value, int decimals, char separator = '.');
// FormatDecimals' text put at the end of text.
void AppendDecimals(std::string& text, double value, int decimals, char separator = '.');
// "Scientific": 1.23E-04.
std::string FormatScientific(double value, char separator = '.');
// The decimals of FormatDecimals, or "Scientific" where those would run to dozens of digits
// (1e9 and beyond) or show a value that is not zero as zero: for the curve, the summary and the
// range texts, which show values of any size.
std::string FormatReadable(double value, int decimals, char separator = '.');
// FormatReadable's text put at the end of text.
void AppendReadable(std::string& text, double value, int decimals, char separator = '.');
// "0%": the fraction times 100, no decimals, then "%".
std::string FormatPercent(double fraction);
// "0": the nearest whole number.
std::string FormatWhole(double value);
// Plain number text: the shortest text with at most 15 significant digits, no grouping,
// exponent form (1.5E-07) only for very small or very large values.
std::string FormatPlain(double value, char separator = '.');
// The value rounded to a number of significant digits, in FormatPlain's form: 0.0383, 9.8.
std::string FormatSignificant(double value, int digits, char separator = '.');

} // namespace Kolvaro
