#pragma once
// Every field of the calculation record as one line of text, doubles in hexadecimal so that
// two lines are equal only when every value is equal bit for bit; and the inputs the record
// test runs: named samples and a reproducible stream of random ones.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/CalcState.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro::Testing {

inline void AppendBits(std::string& line, double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
    line.append(buffer, end.ptr);
    line += ' ';
}

inline void AppendText(std::string& line, const std::string& text) {
    line += '"';
    line += text;
    line += "\" ";
}

inline std::string StateRecord(const CalcState& s, const std::optional<CalcError>& error) {
    std::string line;
    if (error) {
        AppendText(line, error->Message);
        AppendText(line, error->Focus.Name());
    } else {
        line += "ok ";
    }
    line += std::to_string(s.ResultsVisible) + ' ';
    for (const MethodRecord& m : s.Methods.Records) {
        AppendText(line, m.Name);
        for (double v : {m.C, m.Phi, m.De, m.K})
            AppendBits(line, v);
        AppendText(line, std::string(m.Applicability));
    }
    line += std::to_string(s.Curve.Count()) + ' ';
    for (const SievePoint& p : s.Curve.Points) {
        AppendBits(line, p.Fraction);
        AppendBits(line, p.Diameter);
    }
    line += std::to_string(s.RowCount) + ' ';
    for (double v : {s.PorosityUsed,
                     s.SavedReportY,
                     s.UniformityRatio,
                     s.Gravity,
                     s.Viscosity,
                     s.FractionQueryDiameter,
                     s.FractionQueryResult,
                     s.Clay,
                     s.Silt,
                     s.Sand,
                     s.Gravel,
                     s.Plus3,
                     s.DiameterQueryFraction,
                     s.DiameterQueryResult,
                     s.LowerFraction,
                     s.UpperFraction,
                     s.LowerDiameter,
                     s.UpperDiameter,
                     s.D10,
                     s.D17,
                     s.D20,
                     s.D60})
        AppendBits(line, v);
    line += std::to_string(s.LoopIndex) + ' ' + std::to_string(s.RowIndex) + ' ';
    AppendBits(line, s.Accumulator);
    AppendText(line, s.MessageText);
    AppendText(line, s.MessageAnswer);
    return line;
}

// FNV-1a, 64 bits: a digest of many records.
inline std::uint64_t Digest(std::uint64_t hash, const std::string& text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}
inline constexpr std::uint64_t DigestStart = 0xcbf29ce484222325ULL;

struct RecordCase {
    const char* Name;
    Rows Sieve;
    const char* Porosity = "";
    const char* CompactionHazen = "";
    const char* CompactionUma = "";
};

inline CalcInput InputOf(const RecordCase& c) {
    CalcInput input = InputFromRows(c.Sieve);
    input.Porosity = c.Porosity;
    input.CompactionHazen = c.CompactionHazen;
    input.CompactionUma = c.CompactionUma;
    return input;
}

// Samples of every kind a run meets: the examples, fine and coarse curves, the finest-fraction
// rules, measured porosity and factors, texts with blanks, signs, exponents and many digits,
// gaps between rows, and each kind of failure.
inline const std::vector<RecordCase> RecordCases = {
    {"EightRows", EightRowSample},
    {"EightRowsMeasured", EightRowSample, "0.31", "100", "600"},
    {"FineCurve", FineCurve},
    {"SieveOnly",
     {{"0", "0.075"},
      {"12", "0.15"},
      {"40", "0.3"},
      {"75", "0.6"},
      {"95", "1.18"},
      {"100", "2.36"}}},
    {"Silt", {{"0", "0.001"}, {"30", "0.004"}, {"70", "0.02"}, {"100", "0.06"}}},
    {"FineGravel", {{"0", "1.5"}, {"10", "2.2"}, {"50", "4"}, {"90", "6"}, {"100", "8"}}},
    {"MeasuredFactors", EightRowSample, "0.33", "0.8", "0.9"},
    {"SandyGravel",
     {{"0", "0.06"},
      {"5", "0.25"},
      {"15", "1"},
      {"35", "4.75"},
      {"60", "19"},
      {"85", "50"},
      {"100", "100"}}},
    {"BelowFineLimit", {{"0", "0.0024999"}, {"20", "0.01"}, {"100", "0.5"}}},
    {"SecondAtFineLimit", {{"0", "0.001"}, {"25", "0.0025"}, {"60", "0.1"}, {"100", "1"}}},
    {"AboveFineLimit", {{"0", "0.0025001"}, {"20", "0.01"}, {"100", "0.5"}}},
    {"PercentsOnQueries",
     {{"0", "0.01"},
      {"10", "0.05"},
      {"17", "0.1"},
      {"20", "0.2"},
      {"50", "0.5"},
      {"60", "1"},
      {"100", "2"}}},
    {"DecimalPercents",
     {{"0.0", "0.010"},
      {"12.5", "0.0625"},
      {"33.33", "0.125"},
      {"66.667", "0.25"},
      {"99.9", "0.5"},
      {"100.000", "1.0"}}},
    {"Blanks", {{" 0 ", "  0.04"}, {"\t4", "0.075 mm"}, {"12 ", " 0.15x"}, {" 100", "6.3\t"}}},
    {"SignsAndExponents",
     {{"+0", "4e-2"}, {"4.0e0", "7.5E-2"}, {"1.2e1", ".15"}, {"+100", "6.3e+0"}}},
    {"ManyDigits",
     {{"0", "0.0400000000000000000001"},
      {"4.000000000000001", "0.07500000000000001"},
      {"12", "0.1499999999999999999"},
      {"100", "6.30000000000000000000"}}},
    {"GapsBetweenRows", {{"0", "0.04"}, {"", "9"}, {"20", "0.21"}, {"", ""}, {"100", "6.3"}}},
    {"TwentyOneRows",
     {{"0", "0.002000"},   {"5", "0.003200"},  {"10", "0.005120"}, {"15", "0.008192"},
      {"20", "0.013107"},  {"25", "0.020972"}, {"30", "0.033554"}, {"35", "0.053687"},
      {"40", "0.085899"},  {"45", "0.137439"}, {"50", "0.219902"}, {"55", "0.351844"},
      {"60", "0.562950"},  {"65", "0.900720"}, {"70", "1.441152"}, {"75", "2.305843"},
      {"80", "3.689349"},  {"85", "5.902958"}, {"90", "9.444733"}, {"95", "15.111573"},
      {"100", "24.178517"}},
     "0.31",
     "100",
     "600"},
    {"NoRows", {}},
    {"PercentNotANumber", {{"0", "0.04"}, {"x", "0.1"}, {"100", "1"}}},
    {"PercentTooLarge", {{"0", "0.04"}, {"1e999", "0.1"}, {"100", "1"}}},
    {"NotAscending", {{"0", "0.04"}, {"50", "0.1"}, {"40", "0.2"}, {"100", "1"}}},
    {"FirstNotZero", {{"5", "0.04"}, {"100", "1"}}},
    {"FirstDiameterZero", {{"0", "0"}, {"100", "1"}}},
    {"LastNot100", {{"0", "0.04"}, {"99", "1"}}},
    {"DiameterTooLarge", {{"0", "0.04"}, {"100", "1e400"}}},
    {"SubnormalDiameter", {{"0", "1e-320"}, {"100", "1"}}},
    {"PorosityNotANumber", EightRowSample, "n"},
    {"PorosityTooLarge", EightRowSample, "1e400"},
    {"PorosityOne", EightRowSample, "1"},
    {"PorosityNegative", EightRowSample, "-0.1"},
    {"HazenNotANumber", EightRowSample, "", "h"},
    {"UmaTooLarge", EightRowSample, "", "", "1e999"},
    {"HazenOutOfRange", EightRowSample, "", "1e300"},
    {"UmaOutOfRange", EightRowSample, "", "", "1e300"},
};

// A reproducible stream of inputs, mostly ascending curves with texts in many forms, the
// rest junk; from the raw generator alone, so that every standard library gives the same.
class RecordInputs {
public:
    CalcInput Next() {
        CalcInput input;
        if (Below(10) < 7) {
            const int rows = 2 + static_cast<int>(Below(MaxSieveRows - 1));
            const std::uint64_t first = Below(MaxSieveRows - static_cast<std::uint64_t>(rows) + 1);
            double percent = 0.0;
            double diameter = 0.0005 * static_cast<double>(1 + Below(200));
            for (int r = 0; r < rows; ++r) {
                const std::size_t i = static_cast<std::size_t>(first) + static_cast<std::size_t>(r);
                input.Percent[i] = r == rows - 1 ? "100" : NumberText(percent, Below(4));
                input.Dia[i] = NumberText(diameter, Below(6));
                percent += static_cast<double>(1 + Below(2000)) / 100.0 * (100.0 - percent) / 100.0;
                diameter *= 1.0 + static_cast<double>(1 + Below(3000)) / 1000.0;
            }
        } else {
            for (std::size_t i = 0; i < MaxSieveRows; ++i) {
                input.Percent[i] = JunkText();
                input.Dia[i] = JunkText();
            }
        }
        const std::uint64_t porosity = Below(4);
        input.Porosity = porosity == 0
                             ? NumberText(0.2 + 0.001 * static_cast<double>(Below(300)), 1)
                         : porosity == 1 ? JunkText()
                                         : "";
        input.CompactionHazen =
            Below(3) == 0 ? NumberText(static_cast<double>(Below(2000)) / 10.0, 0) : "";
        input.CompactionUma =
            Below(3) == 0 ? NumberText(static_cast<double>(Below(9000)) / 10.0, 2) : "";
        return input;
    }

private:
    std::uint64_t Below(std::uint64_t n) {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return (State >> 33) % n;
    }
    // The value in one of several forms: fixed with 0 to 6 decimals, shortest, exponent,
    // with blanks or a sign.
    std::string NumberText(double value, std::uint64_t form) {
        char buffer[64];
        std::to_chars_result end{};
        switch (form) {
        case 0:
            end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                static_cast<int>(Below(7)));
            break;
        case 1:
            end = std::to_chars(buffer, buffer + sizeof buffer, value);
            break;
        case 2:
            end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                std::chars_format::scientific, static_cast<int>(Below(17)));
            break;
        case 3:
            end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                static_cast<int>(Below(20)));
            break;
        case 4:
            return " +" + NumberText(value, 1) + " ";
        default:
            return NumberText(value, 0) + "mm";
        }
        return std::string(buffer, end.ptr);
    }
    std::string JunkText() {
        static const std::string alphabet = "0123456789......  -+eE,x";
        std::string text;
        const std::uint64_t length = Below(8);
        for (std::uint64_t i = 0; i < length; ++i)
            text += alphabet[Below(alphabet.size())];
        return text;
    }
    std::uint64_t State = 29;
};

} // namespace Kolvaro::Testing
