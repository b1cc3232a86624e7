// JSON Lines: one object per sample, keys in the documented order. Doubles are written in
// their shortest round-trip form, so a reader gets back the engine's values bit for bit (a
// negative zero comes back as 0); nlohmann escapes the texts. The line is put together
// directly: building a document tree per sample costs more than the whole calculation.

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calc/FurtherMethods.h"
#include "calc/IntrinsicPermeability.h"
#include "calc/NumberText.h"
#include "calc/RangeSummary.h"
#include "calc/RangeVerdict.h"
#include "cli/OutputWriter.h"
#include "describe/SoilDescription.h"

namespace Kolvaro {
namespace {

// Printable ASCII other than the quote and the backslash: the bytes a JSON string holds as
// they stand.
constexpr std::array<bool, 256> PlainAscii = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The shortest round-trip texts of the doubles written last, by their bits: a line repeats
// many values (d10 as five methods' de and in the description, the methods' constants), and
// so do the lines of one run.
class NumberTexts {
public:
    // The text of value, as std::to_chars writes it.
    std::string_view Text(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        Entry& entry = Entries[(bits ^ (bits >> 29) ^ (bits >> 47)) % Entries.size()];
        if (entry.Length == 0 || entry.Bits != bits) {
            const auto result =
                std::to_chars(entry.Text.data(), entry.Text.data() + entry.Text.size(), value);
            entry.Bits = bits;
            entry.Length = static_cast<std::uint8_t>(result.ptr - entry.Text.data());
        }
        return {entry.Text.data(), entry.Length};
    }

private:
    struct Entry {
        std::uint64_t Bits = 0;
        std::uint8_t Length = 0; // 0: empty
        std::array<char, 32> Text{};
    };
    std::array<Entry, 1024> Entries{};
};

// Whether each text of the program's own tables (the methods' applicability and range texts,
// names, citation keys, the verdict and span keys) is plain, by where it lies and its length:
// such a text lies where it is for the whole run and never changes, so its bytes are checked
// once, not on every line. Only for texts of static storage.
class StaticTexts {
public:
    bool Plain(std::string_view text, bool (*check)(std::string_view)) {
        const auto address = reinterpret_cast<std::uintptr_t>(text.data());
        Entry& entry = Entries[((address >> 3) ^ (address >> 11) ^ text.size()) % Entries.size()];
        if (entry.Data != text.data() || entry.Size != text.size()) {
            entry.Data = text.data();
            entry.Size = text.size();
            entry.IsPlain = check(text);
        }
        return entry.IsPlain;
    }

private:
    struct Entry {
        const char* Data = nullptr;
        std::size_t Size = 0;
        bool IsPlain = false;
    };
    std::array<Entry, 256> Entries{};
};

// One line of JSON, written into the writer's buffer, which grows by doubling; Line() is the
// text so far.
class JsonLine {
public:
    // The line is written into buffer, which the writer keeps from line to line: a line takes
    // no allocation of its own once the buffer has grown to the longest.
    JsonLine(std::string& buffer, NumberTexts& numbers, StaticTexts& statics)
        : Buffer(buffer), Numbers(numbers), Statics(statics) {
        if (Buffer.size() < 256)
            Buffer.resize(256);
    }

    std::string_view Line() const { return {Buffer.data(), Size}; }

    void Raw(std::string_view text) { std::memcpy(Room(text.size()), text.data(), text.size()); }
    void Raw(char c) { *Room(1) = c; }

    void Key(std::string_view key) {
        // Keys are fixed ASCII names.
        char* out = Room(key.size() + 4);
        if (!First)
            *out++ = ',';
        else
            --Size; // the comma's place is not used
        First = false;
        *out++ = '"';
        std::memcpy(out, key.data(), key.size());
        out += key.size();
        *out++ = '"';
        *out = ':';
    }
    void Add(std::string_view key, std::string_view value) {
        Key(key);
        if (PlainText(value)) {
            AddPlain(value);
            return;
        }
        // File names need not be UTF-8; replace bad bytes rather than fail the line. JSON
        // escapes the C0 controls; DEL, the C1 controls and the line and paragraph separators
        // are escaped too, so the line sends a terminal nothing but text and the value a
        // reader gets back is still the name.
        const std::string dumped =
            nlohmann::json(std::string(value))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        for (std::size_t i = 0; i < dumped.size(); ++i) {
            const auto byte = static_cast<unsigned char>(dumped[i]);
            const auto next = [&](std::size_t ahead) {
                return i + ahead < dumped.size() ? static_cast<unsigned char>(dumped[i + ahead])
                                                 : 0;
            };
            if (byte == 0x7F) {
                Raw("\\u007f");
            } else if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
                Raw(Escaped(next(1)));
                ++i;
            } else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
                Raw(Escaped(0x2000u + next(2) - 0x80u));
                i += 2;
            } else {
                Raw(dumped[i]);
            }
        }
    }
    // Eight bytes, each printable ASCII other than the quote and the backslash.
    static bool PlainWord(const unsigned char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        // A byte is zero in (word ^ b * ones) exactly where it equals b; below 0x20 or at 0x7F
        // and above show as a high bit in the sums.
        const auto hasZero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
        const std::uint64_t belowSpace = (word - 0x20 * ones) & ~word & highs;
        const std::uint64_t fromDelete = (word + 0x01 * ones) | word;
        return ((belowSpace | (fromDelete & highs) | hasZero(word ^ ('"' * ones)) |
                 hasZero(word ^ ('\\' * ones))) == 0);
    }
    // Well-formed UTF-8 with nothing to escape (no quote, backslash, C0 control, DEL, C1
    // control, line or paragraph separator): nlohmann and the escapes above would write it as it
    // stands, between quotes. Anything else takes that road.
    static bool PlainText(std::string_view value) {
        const auto* c = reinterpret_cast<const unsigned char*>(value.data());
        const auto* const end = c + value.size();
        const auto continuation = [&](std::ptrdiff_t ahead, unsigned char low, unsigned char high) {
            return end - c > ahead && c[ahead] >= low && c[ahead] <= high;
        };
        while (c != end) {
            // Eight bytes at a time while they are plain ASCII.
            while (end - c >= 8 && PlainWord(c))
                c += 8;
            if (c == end)
                break;
            const unsigned char lead = *c;
            if (PlainAscii[lead]) {
                ++c;
            } else if (lead < 0x80) {
                return false;
            } else if (lead >= 0xC2 && lead <= 0xDF) {
                // C2 80..9F are the C1 controls.
                if (!continuation(1, lead == 0xC2 ? 0xA0 : 0x80, 0xBF))
                    return false;
                c += 2;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
                const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
                if (!continuation(1, low, high) || !continuation(2, 0x80, 0xBF))
                    return false;
                // E2 80 A8 and A9 are the line and paragraph separators.
                if (lead == 0xE2 && c[1] == 0x80 && (c[2] == 0xA8 || c[2] == 0xA9))
                    return false;
                c += 3;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
                const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
                if (!continuation(1, low, high) || !continuation(2, 0x80, 0xBF) ||
                    !continuation(3, 0x80, 0xBF))
                    return false;
                c += 4;
            } else {
                return false;
            }
        }
        return true;
    }
    void AddPlain(std::string_view value) {
        char* out = Room(value.size() + 2);
        *out++ = '"';
        std::memcpy(out, value.data(), value.size());
        out[value.size()] = '"';
    }
    // A text of the program's own tables (static storage, never changed): as Add writes it.
    void AddStatic(std::string_view key, std::string_view value) {
        if (!Statics.Plain(value, &PlainText)) {
            Add(key, value);
            return;
        }
        Key(key);
        AddPlain(value);
    }
    void Add(std::string_view key, const std::string& value) { Add(key, std::string_view(value)); }
    void Add(std::string_view key, const char* value) { Add(key, std::string_view(value)); }
    void Add(std::string_view key, double value) {
        Key(key);
        // The engine's results are finite; null keeps the line valid JSON whatever happens.
        // A negative zero is written as 0, as every other output shows it. The shortest text
        // that reads back as the same double, as RoundTripNumber gives it.
        if (!std::isfinite(value)) {
            Raw("null");
            return;
        }
        Raw(Numbers.Text(WithoutNegativeZero(value)));
    }
    void Add(std::string_view key, int value) {
        Key(key);
        char* out = Room(16);
        const auto result = std::to_chars(out, out + 16, value);
        Size -= static_cast<std::size_t>(out + 16 - result.ptr);
    }
    void Add(std::string_view key, bool value) {
        Key(key);
        Raw(value ? std::string_view("true") : std::string_view("false"));
    }
    // A name for the summary's list, as nlohmann's plain dump writes it.
    void AddName(std::string_view name) {
        if (PlainText(name))
            AddPlain(name);
        else
            Raw(nlohmann::json(std::string(name)).dump());
    }
    void AddNull(std::string_view key) {
        Key(key);
        Raw("null");
    }
    static std::string Escaped(unsigned codePoint) {
        static constexpr char Hex[] = "0123456789abcdef";
        std::string text = "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            text += Hex[(codePoint >> shift) & 0xFu];
        return text;
    }
    void Open() {
        Raw('{');
        First = true;
    }
    void Close() {
        Raw('}');
        First = false;
    }

private:
    // Room for n more bytes at the end of the line, which now counts them.
    char* Room(std::size_t n) {
        if (Buffer.size() - Size < n) [[unlikely]]
            Grow(n);
        char* out = Buffer.data() + Size;
        Size += n;
        return out;
    }
    [[gnu::noinline]] void Grow(std::size_t n) {
        Buffer.resize(std::max(Buffer.size() * 2, Size + n));
    }

    std::string& Buffer;
    std::size_t Size = 0;
    bool First = true;
    NumberTexts& Numbers;
    StaticTexts& Statics;
};

// k = K nu / g of the method, m^2 and darcy, for the water of its K; null where K is "N/A".
void AddPermeability(JsonLine& line, const RunOutcome& outcome, int method) {
    if (!outcome.Findings.KAvailable(method)) {
        line.AddNull("permeability_m2");
        line.AddNull("permeability_darcy");
        return;
    }
    const double squareMetres = IntrinsicPermeability(outcome.State, method);
    line.Add("permeability_m2", squareMetres);
    line.Add("permeability_darcy", Darcies(squareMetres));
}

// The water K was computed for: "temperature" in degrees C (null for the program's fixed
// water) and its kinematic "viscosity" in mm^2/s.
void AddWater(JsonLine& line, const RunOutcome& outcome) {
    const Water& water = outcome.Findings.Water;
    if (water.Temperature())
        line.Add("temperature", *water.Temperature());
    else
        line.AddNull("temperature");
    line.Add("viscosity", water.Viscosity());
}

// Each method's stated range checked against the sample: "rangeVerdict" is "within",
// "outside", "partly checked" or "extrapolated" ("descriptive" is left from failed runs),
// "rangeReason" the values checked, the clauses that fail, the words left untested or why
// the result depends on the 0 % row.
void AddMethods(JsonLine& line, const RunOutcome& outcome) {
    const MethodTable& methods = outcome.State.Methods;
    const std::array<RangeVerdict, MethodCount>& verdicts = outcome.Findings.Verdicts;
    line.Key("methods");
    line.Raw('[');
    for (int number = 1; number <= MethodCount; ++number) {
        const MethodRecord& method = methods.Method(number);
        if (number > 1)
            line.Raw(',');
        line.Open();
        line.Add("number", number);
        line.Add("name", method.Name);
        line.Add("C", method.C);
        line.Add("phi", method.Phi);
        line.Add("de", method.De);
        line.Add("K", method.K);
        line.AddStatic("applicability", method.Applicability);
        const RangeVerdict& verdict = verdicts[static_cast<std::size_t>(number - 1)];
        line.AddStatic("rangeVerdict", RangeOutcomeKey(verdict.Outcome));
        line.Add("rangeReason", verdict.Reason);
        AddPermeability(line, outcome, number);
        line.Close();
    }
    line.Raw(']');
}

// The further methods from the literature, in their own list after the ten: K (null where
// the method cannot apply, "refusal" saying why), the d-values or effective diameter and the
// other values it used, its stated range and verdict ("within", "outside", "partly",
// "descriptive"), whether the run's water enters it, and its citation key.
void AddFurtherValues(JsonLine& line, const char* key, const std::vector<FurtherValue>& values) {
    line.Key(key);
    line.Open();
    for (const FurtherValue& value : values)
        line.Add(value.Symbol, value.Value);
    line.Close();
}

void AddFurtherMethods(JsonLine& line, const CalcState& state) {
    line.Key("furtherMethods");
    line.Raw('[');
    bool first = true;
    for (const FurtherMethodResult& result : ComputeFurtherMethods(state)) {
        if (!first)
            line.Raw(',');
        first = false;
        line.Open();
        line.AddStatic("name", result.Name);
        if (result.K) {
            line.Add("K", *result.K);
            line.AddNull("refusal");
        } else {
            line.AddNull("K");
            line.Add("refusal", result.Refusal);
        }
        AddFurtherValues(line, "diameters", result.Diameters);
        AddFurtherValues(line, "parameters", result.Parameters);
        line.AddStatic("range", FurtherMethodRecordOf(result.Method).RangeText);
        line.AddStatic("rangeVerdict", FurtherRangeKindKey(result.Verdict.Kind));
        line.Add("rangeReason", result.Verdict.Reason);
        line.Add("usesRunWater", result.UsesRunWater);
        line.AddStatic("citation", result.CitationKey);
        line.Close();
    }
    line.Raw(']');
}

// The spread of K over the methods within their stated ranges, as the summary gives it:
// "geometricMean" in cm/s (null when no method counts), "geometricStandardDeviation" a factor
// (null below two methods), "count", "lowest" and "highest" in cm/s, and the counted methods'
// names; "meanOver" the set it is over ("ten", or "all" with --mean-over all, when the
// counted further methods follow the ten's names).
void AddSummary(JsonLine& line, const RunOutcome& outcome, MeanSet meanOver) {
    const RangeSummary summary = SummarizeWithinRange(outcome.State, outcome.Findings, meanOver);
    line.Key("summary");
    line.Open();
    if (summary.Counted > 0) {
        line.Add("geometricMean", summary.GeometricMean);
    } else {
        line.AddNull("geometricMean");
    }
    if (summary.GeometricStandardDeviation) {
        line.Add("geometricStandardDeviation", *summary.GeometricStandardDeviation);
    } else {
        line.AddNull("geometricStandardDeviation");
    }
    line.Add("count", summary.Counted);
    if (summary.Counted > 0) {
        line.Add("lowest", summary.Lowest);
        line.Add("highest", summary.Highest);
    } else {
        line.AddNull("lowest");
        line.AddNull("highest");
    }
    line.Key("methods");
    line.Raw('[');
    for (std::size_t i = 0; i < summary.Methods.size(); ++i) {
        if (i > 0)
            line.Raw(',');
        line.AddName(outcome.State.Methods.Method(summary.Methods[i]).Name);
    }
    for (std::size_t i = 0; i < summary.FurtherMethods.size(); ++i) {
        if (i > 0 || !summary.Methods.empty())
            line.Raw(',');
        line.AddName(summary.FurtherMethods[i]);
    }
    line.Raw(']');
    line.AddStatic("meanOver", MeanSetKey(meanOver));
    line.Close();
}

// Everything the curve says about the soil (describe/), after the method keys: every d-value
// with the part of the curve it lies in, the coefficients, the USCS group, the ISO 14688 name
// and the Folk and Ward statistics. null for a curve that cannot be described.
void AddReading(JsonLine& line, const char* key, const char* valueKey,
                const CurveReading& reading) {
    line.Key(key);
    line.Open();
    line.Add(valueKey, reading.Value);
    line.Add("extrapolated", reading.Extrapolated());
    line.AddStatic("span", CurveSpanKey(reading.Span));
    line.Close();
}

void AddOptional(JsonLine& line, const char* key, const std::optional<double>& value) {
    if (value)
        line.Add(key, *value);
    else
        line.AddNull(key);
}

void AddUscs(JsonLine& line, const UscsGroup& group, const UscsShares& shares) {
    line.Key("uscs");
    line.Open();
    line.Add("symbol", group.Symbol);
    line.Add("name", group.NameText());
    line.Add("needsAtterbergLimits", group.NeedsAtterbergLimits);
    line.Add("fines", shares.Fines);
    line.Add("sand", shares.Sand);
    line.Add("gravel", shares.Gravel);
    line.Add("cobbles", shares.Cobbles);
    line.Add("boulders", shares.Boulders);
    line.Close();
}

void AddIso(JsonLine& line, const IsoSoilName& name, const IsoShares& shares) {
    line.Key("iso14688");
    line.Open();
    line.Add("name", name.Name);
    line.Add("grading", name.Grading);
    line.Add("text", name.Text());
    line.Key("shares");
    line.Open();
    for (std::size_t i = 0; i < IsoSizeScale::Fractions.size(); ++i)
        line.Add(IsoSizeScale::Fractions[i].Symbol, shares.Fractions[i]);
    for (std::size_t i = 0; i < IsoSizeScale::Subfractions.size(); ++i)
        line.Add(IsoSizeScale::Subfractions[i].Symbol, shares.Subfractions[i]);
    line.Close();
    line.Close();
}

void AddFolkWard(JsonLine& line, const std::optional<FolkWardStatistics>& statistics) {
    if (!statistics) {
        line.AddNull("folkWard");
        return;
    }
    const FolkWardStatistics& s = *statistics;
    line.Key("folkWard");
    line.Open();
    line.Add("meanPhi", s.MeanPhi);
    line.Add("sortingPhi", s.SortingPhi);
    line.Add("skewnessPhi", s.SkewnessPhi);
    line.Add("kurtosis", s.Kurtosis);
    line.Add("meanMm", s.MeanMm);
    line.Add("sortingGeometric", s.SortingGeometric);
    line.Add("skewnessGeometric", s.SkewnessGeometric);
    line.Add("sortingClass", s.SortingClass);
    line.Add("skewnessClass", s.SkewnessClass);
    line.Add("kurtosisClass", s.KurtosisClass);
    line.Add("meanWentworthClass", s.MeanGrade);
    line.Add("extrapolated", s.RestsOnExtrapolation);
    line.Close();
}

void AddDescription(JsonLine& line, const CalcState& state) {
    const std::optional<SoilDescription> description = DescribeSoil(state.Curve);
    if (!description) {
        line.AddNull("description");
        return;
    }
    const GradationValues& values = description->Gradation;
    line.Key("description");
    line.Open();
    for (const DValueField& field : DValueFields)
        AddReading(line, field.Key, "mm", values.*field.Reading);
    AddOptional(line, "Cu", values.Cu);
    AddOptional(line, "Cc", values.Cc);
    AddReading(line, "fines", "fraction", values.Fines);
    AddReading(line, "gravel", "fraction", values.Gravel);
    AddUscs(line, description->Uscs, description->UscsBasis);
    AddIso(line, description->Iso, description->IsoBasis);
    AddFolkWard(line, description->FolkWard);
    line.Close();
}

void AddResults(JsonLine& line, const SampleOutcome& outcome, MeanSet meanOver) {
    const CalcState& state = outcome.State;
    line.Add("rowCount", static_cast<int>(state.RowCount));
    line.Add("plus3", state.Plus3);
    line.Add("gravel", state.Gravel);
    line.Add("sand", state.Sand);
    line.Add("silt", state.Silt);
    line.Add("clay", state.Clay);
    line.Add("d10", state.D10);
    line.Add("d17", state.D17);
    line.Add("d20", state.D20);
    line.Add("d60", state.D60);
    line.Add("uniformity", state.UniformityRatio);
    line.Add("porosity", state.PorosityUsed);
    line.Add("porosityEstimated", !outcome.Findings.PorosityMeasured());
    AddMethods(line, outcome);
    AddWater(line, outcome);
    line.Add("d50", outcome.Findings.D50);
    AddSummary(line, outcome, meanOver);
    AddDescription(line, state);
    AddFurtherMethods(line, state);
}

class JsonWriter final : public OutputWriter {
public:
    JsonWriter(std::ostream& out, MeanSet meanOver) : Out(out), MeanOver(meanOver) {}

    void Write(const SampleOutcome& outcome) override {
        JsonLine line(Buffer, Numbers, Statics);
        line.Open();
        line.Add("file", outcome.File);
        line.Add("ok", !outcome.Error.has_value());
        if (outcome.Error) {
            line.Add("error", outcome.Error->Message);
            const std::string field = outcome.Error->Focus.Name();
            if (field.empty()) {
                line.AddNull("focus");
            } else {
                line.Add("focus", field);
            }
        } else {
            AddResults(line, outcome, MeanOver);
        }
        line.Close();
        line.Raw('\n');
        Out << line.Line();
    }

private:
    std::ostream& Out;
    MeanSet MeanOver;
    std::string Buffer; // the lines' buffer (JsonLine)
    NumberTexts Numbers;
    StaticTexts Statics;
};

} // namespace

std::unique_ptr<OutputWriter> MakeJsonWriter(std::ostream& out, MeanSet meanOver) {
    return std::make_unique<JsonWriter>(out, meanOver);
}

} // namespace Kolvaro
