// Number conversions that never consult the C locale.

#include "calc/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/Blanks.h"

namespace Kolvaro {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal magnitude of an unsigned numeric text that from_chars found out of range:
// positive means too large (overflow), otherwise too small (underflow).
long Magnitude(std::string_view number) {
    std::size_t i = 0;
    long integerDigits = 0;
    bool seenNonZero = false;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        seenNonZero = seenNonZero || number[i] != '0';
        if (seenNonZero)
            ++integerDigits;
    }
    long magnitude = integerDigits;
    if (i < number.size() && number[i] == '.') {
        ++i;
        for (; i < number.size() && IsDigit(number[i]); ++i) {
            if (!seenNonZero && number[i] != '0')
                seenNonZero = true;
            else if (!seenNonZero)
                --magnitude;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negative = number[i++] == '-';
        long exponent = 0;
        for (; i < number.size() && IsDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 100000000L);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

struct Scan {
    double Value = 0.0;
    std::size_t Length = 0; // characters read, 0 when nothing numeric was found
    bool Overflow = false;
};

// The common case of a typed number, digits with at most one point and at most 15 digits in
// all and no exponent: the digits as an integer, exact, and for decimals that integer divided
// by a power of ten, also exact, so the one division rounds correctly; a whole number needs
// no division. Length 0 when the text needs the general reader.
Scan ScanSimpleDecimal(std::string_view body) {
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* const begin = body.data();
    const char* const end = begin + body.size();
    const char* c = begin;
    std::uint64_t mantissa = 0;
    for (; c != end && IsDigit(*c); ++c)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
    const auto integerDigits = c - begin;
    std::ptrdiff_t decimals = 0;
    if (c != end && *c == '.') {
        const char* const first = ++c;
        for (; c != end && IsDigit(*c); ++c)
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
        decimals = c - first;
    }
    const auto digits = integerDigits + decimals;
    const bool exponentFollows = c != end && (*c == 'e' || *c == 'E');
    if (digits == 0 || digits > 15 || exponentFollows)
        return {};
    const auto value = static_cast<double>(mantissa);
    return {.Value = decimals == 0 ? value : value / PowersOfTen[decimals],
            .Length = static_cast<std::size_t>(c - begin)};
}

// Reads the longest number at the start of text: an optional sign, then digits and/or a
// decimal point with digits, then an optional exponent. No "inf", "nan" or hex forms.
Scan ScanNumber(std::string_view text) {
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        start = 1;
    }
    const std::string_view body = text.substr(start);
    if (body.empty() || !(IsDigit(body[0]) || body[0] == '.'))
        return {};
    if (const Scan simple = ScanSimpleDecimal(body); simple.Length != 0)
        return {.Value = negative ? -simple.Value : simple.Value, .Length = start + simple.Length};
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec == std::errc::invalid_argument)
        return {};
    const std::size_t length = static_cast<std::size_t>(ptr - body.data());
    Scan scan;
    scan.Length = start + length;
    if (ec == std::errc::result_out_of_range) {
        scan.Overflow = Magnitude(body.substr(0, length)) > 0;
        value = scan.Overflow ? HUGE_VAL : 0.0;
    }
    scan.Value = negative ? -value : value;
    return scan;
}

// A value rounded to 15 significant digits: Digits (Count of them, 15 but for rounding) and
// the decimal exponent of the first digit, value = 0.d1d2... * 10^(Exponent + 1). The digits
// live in the record itself: the number forms take no allocation for them.
struct DecimalDigits {
    bool Negative = false;
    int Count = 0;
    char Digits[24] = {};
    int Exponent = 0;

    std::string_view View() const { return {Digits, static_cast<std::size_t>(Count)}; }
};

// For finite values only: to_chars writes "-d.ddddddddddddddde-XX", whose digits and exponent
// are read here as they stand.
DecimalDigits ToDecimalDigits(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const char* c = buffer;
    const char* const end = result.ptr;
    DecimalDigits d;
    if (c != end && *c == '-') {
        d.Negative = true;
        ++c;
    }
    for (; c != end && *c != 'e'; ++c)
        if (IsDigit(*c) && d.Count < static_cast<int>(sizeof d.Digits) - 1)
            d.Digits[d.Count++] = *c;
    if (c != end)
        ++c; // the 'e'
    bool negativeExponent = false;
    if (c != end && (*c == '+' || *c == '-'))
        negativeExponent = *c++ == '-';
    int exponent = 0;
    for (; c != end && IsDigit(*c); ++c)
        exponent = exponent * 10 + (*c - '0');
    d.Exponent = negativeExponent ? -exponent : exponent;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the 15-digit text.
void RoundDigits(DecimalDigits& d, int keep) {
    if (keep >= d.Count)
        return;
    if (keep < 0) {
        d.Count = 0;
        return;
    }
    const bool up = d.Digits[keep] >= '5';
    d.Count = keep;
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        char& c = d.Digits[i];
        if (c == '9') {
            c = '0';
        } else {
            ++c;
            break;
        }
    }
    if (i < 0) { // carried past the first digit
        std::memmove(d.Digits + 1, d.Digits, static_cast<std::size_t>(d.Count));
        d.Digits[0] = '1';
        ++d.Count;
        ++d.Exponent;
    }
}

bool AllZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

std::string ExponentText(int exponent) {
    std::string text = exponent < 0 ? "-" : "+";
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        text += '0';
    return text + digits;
}

} // namespace

DecimalReading ReadWholeDecimal(std::string_view text) {
    text = TrimBlanks(text);
    const Scan scan = ScanNumber(text);
    if (scan.Length == 0 || scan.Length != text.size())
        return {.Status = DecimalStatus::NotANumber};
    if (scan.Overflow)
        return {.Status = DecimalStatus::TooLarge};
    return {.Status = DecimalStatus::Number, .Value = scan.Value};
}

std::optional<double> ParseWholeDecimal(std::string_view text) {
    const DecimalReading reading = ReadWholeDecimal(text);
    if (reading.Status != DecimalStatus::Number)
        return std::nullopt;
    return reading.Value;
}

double ParseLeadingNumeric(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return ScanNumber(text).Value;
}

void AppendDecimals(std::string& text, double value, int decimals, char separator) {
    if (!std::isfinite(value)) {
        text += std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    DecimalDigits d = ToDecimalDigits(value);
    RoundDigits(d, d.Exponent + 1 + decimals);
    // Digit at decimal position p (p = 0 the units, p = -1 the first decimal).
    auto digitAt = [&d](int p) {
        const int index = d.Exponent - p;
        return index >= 0 && index < d.Count ? d.Digits[index] : '0';
    };
    const bool minus = d.Negative && !AllZero(d.View());
    const int integerDigits = std::max(d.Exponent, 0) + 1;
    const int shownDecimals = std::max(decimals, 0);
    const std::size_t start = text.size();
    text.resize(start + (minus ? 1 : 0) + static_cast<std::size_t>(integerDigits) +
                (shownDecimals > 0 ? 1 + static_cast<std::size_t>(shownDecimals) : 0));
    char* out = text.data() + start;
    if (minus)
        *out++ = '-';
    for (int p = integerDigits - 1; p >= 0; --p)
        *out++ = digitAt(p);
    if (shownDecimals > 0) {
        *out++ = separator;
        for (int p = -1; p >= -shownDecimals; --p)
            *out++ = digitAt(p);
    }
}

std::string FormatDecimals(double value, int decimals, char separator) {
    std::string text;
    AppendDecimals(text, value, decimals, separator);
    return text;
}

std::string FormatScientific(double value, char separator) {
    if (!std::isfinite(value))
        return FormatDecimals(value, 0);
    DecimalDigits d = ToDecimalDigits(WithoutNegativeZero(value));
    RoundDigits(d, 3);
    if (value == 0.0)
        d.Exponent = 0;
    std::string text = d.Negative ? "-" : "";
    text += d.Digits[0];
    text += separator;
    text += d.View().substr(1, 2);
    return text + "E" + ExponentText(d.Exponent);
}

void AppendReadable(std::string& text, double value, int decimals, char separator) {
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e9 || (magnitude > 0.0 && magnitude < 0.5 * std::pow(10.0, -decimals)))
        text += FormatScientific(value, separator);
    else
        AppendDecimals(text, value, decimals, separator);
}

std::string FormatReadable(double value, int decimals, char separator) {
    std::string text;
    AppendReadable(text, value, decimals, separator);
    return text;
}

std::string FormatPercent(double fraction) {
    return FormatDecimals(fraction * 100.0, 0) + "%";
}

std::string FormatWhole(double value) {
    return FormatDecimals(value, 0);
}

std::string FormatPlain(double value, char separator) {
    if (!std::isfinite(value))
        return FormatDecimals(value, 0);
    if (value == 0.0)
        return "0";
    DecimalDigits d = ToDecimalDigits(value);
    while (d.Count > 1 && d.Digits[d.Count - 1] == '0')
        --d.Count;
    const std::string_view digits = d.View();
    std::string text = d.Negative ? "-" : "";
    const int count = d.Count;
    if (d.Exponent < -6 || d.Exponent >= 15) {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text += digits.substr(1);
        }
        return text + "E" + ExponentText(d.Exponent);
    }
    if (d.Exponent < 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-d.Exponent - 1), '0');
        text += digits;
        return text;
    }
    const int integerDigits = d.Exponent + 1;
    if (count <= integerDigits) {
        text += digits;
        text.append(static_cast<std::size_t>(integerDigits - count), '0');
        return text;
    }
    text += digits.substr(0, static_cast<std::size_t>(integerDigits));
    text += separator;
    text += digits.substr(static_cast<std::size_t>(integerDigits));
    return text;
}

std::string FormatSignificant(double value, int digits, char separator) {
    if (value == 0.0 || !std::isfinite(value))
        return FormatPlain(value, separator);
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    const std::optional<double> rounded = ParseWholeDecimal(std::string_view(text, end.ptr));
    return FormatPlain(rounded ? *rounded : value, separator);
}

} // namespace Kolvaro
