#include "samplefile/MassesRetained.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "calc/NumberText.h"

namespace Kolvaro {
namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsPanName(std::string_view text) {
    if (text.size() != 3) {
        return false;
    }
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(text[0]) == 'p' && lower(text[1]) == 'a' && lower(text[2]) == 'n';
}

struct Sieve {
    double Size = 0.0; // mm
    double Mass = 0.0; // g
    std::string SizeText;
    std::string Where;
    std::size_t Given = 0; // its index in the given rows
};

PercentFinerFromMasses Refused(std::string message) {
    PercentFinerFromMasses result;
    result.Error = std::move(message);
    return result;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

PercentFinerFromMasses PercentFinerOfMasses(const std::vector<MassRetainedRow>& rows,
                                            std::optional<double> panDiameter) {
    std::vector<Sieve> sieves;
    std::optional<Sieve> pan;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string where =
            rows[i].Where.empty() ? "row " + std::to_string(i + 1) : rows[i].Where;
        const std::string_view sizeText = Trim(rows[i].Sieve);
        const std::string_view massText = Trim(rows[i].Retained);
        if (sizeText.empty() && massText.empty()) {
            continue;
        }
        Sieve sieve{0.0, 0.0, std::string(sizeText), where, i};
        const bool isPanName = IsPanName(sizeText);
        if (!isPanName) {
            const std::optional<double> size = ParseWholeDecimal(sizeText);
            if (!size) {
                return Refused(where + ": sieve " + Quoted(sizeText) + " is not a number");
            }
            if (*size < 0.0) {
                return Refused(where + ": sieve " + Quoted(sizeText) + " is negative");
            }
            sieve.Size = *size;
        }
        const std::optional<double> mass = ParseWholeDecimal(massText);
        if (!mass) {
            return Refused(where + ": retained mass " + Quoted(massText) + " is not a number");
        }
        if (*mass < 0.0) {
            return Refused(where + ": retained mass " + Quoted(massText) + " is negative");
        }
        sieve.Mass = *mass;
        if (isPanName || sieve.Size == 0.0) {
            if (pan) {
                return Refused(where + ": a second pan (the first is " + pan->Where + ")");
            }
            pan = std::move(sieve);
            continue;
        }
        for (const Sieve& other : sieves) {
            if (other.Size == sieve.Size) {
                return Refused(where + ": sieve " + Quoted(sizeText) + " is listed twice (also " +
                               other.Where + ")");
            }
        }
        sieves.push_back(std::move(sieve));
    }
    if (sieves.empty()) {
        return Refused("no sieve rows: each row needs a sieve in mm and the mass retained in g");
    }
    if (!pan) {
        return Refused("no pan row: add the mass in the pan as a row \"Pan\" (or size 0), 0 g "
                       "when it is empty");
    }
    std::sort(sieves.begin(), sieves.end(),
              [](const Sieve& a, const Sieve& b) { return a.Size < b.Size; });

    PercentFinerFromMasses result;
    double passed = pan->Mass; // g that passed the sieve being looked at
    std::vector<double> passing;
    for (const Sieve& sieve : sieves) {
        passing.push_back(passed);
        passed += sieve.Mass;
    }
    const double total = passed;
    if (!(total > 0.0) || !std::isfinite(total)) {
        return Refused(total > 0.0 ? "the total mass is too large"
                                   : "the total mass is 0 g: nothing was weighed");
    }
    const double finest = sieves.front().Size;
    if (pan->Mass > 0.0) {
        if (panDiameter && !(*panDiameter > 0.0 && *panDiameter < finest)) {
            return Refused("the pan's diameter " + FormatPlain(*panDiameter) +
                           " mm must be above 0 and below the finest sieve, " +
                           FormatPlain(finest) + " mm");
        }
        result.PanRow = true;
        result.PanDiameterAssumed = !panDiameter;
        result.PanDiameter = panDiameter ? *panDiameter : finest / 2.0;
        result.Rows.push_back({"0", FormatPlain(result.PanDiameter)});
        result.Given.push_back(pan->Given);
    }
    for (std::size_t i = 0; i < sieves.size(); ++i) {
        const double percent = passing[i] == total ? 100.0 : passing[i] / total * 100.0;
        result.Rows.push_back({FormatPlain(percent), sieves[i].SizeText});
        result.Given.push_back(sieves[i].Given);
    }
    result.TotalMass = total;
    return result;
}

std::string DescribeMasses(const PercentFinerFromMasses& result) {
    std::string text = "Total mass " + FormatPlain(result.TotalMass) + " g";
    if (result.PanRow && result.PanDiameterAssumed) {
        text += "; pan taken at " + FormatPlain(result.PanDiameter) + " mm (half the finest sieve)";
    }
    return text;
}

} // namespace Kolvaro
