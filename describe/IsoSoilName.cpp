// Forms the ISO 14688 name: the principal fraction as a noun in capitals, the secondary
// fractions as words before it (or "with ..." after it) by their share.

#include "describe/IsoSoilName.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "describe/IsoNamingTerms.h"

namespace Kolvaro {

using IsoSizeScale::Fraction;
using namespace IsoNamingTerms;

std::string IsoSoilName::Text() const {
    if (Grading.empty())
        return Name;
    return Name + ", " + Grading;
}

IsoShares ReadIsoShares(const CurveReader& reader) {
    IsoShares shares;
    // The curve is read once at each limit: the fractions' upper limits, then each part's.
    std::array<double, IsoSizeScale::Fractions.size()> finerThanFraction{};
    double finer = 0.0;
    for (std::size_t i = 0; i < IsoSizeScale::Fractions.size(); ++i) {
        const double upTo = reader.FractionFinerThan(IsoSizeScale::Fractions[i].UpperLimit).Value;
        finerThanFraction[i] = upTo;
        shares.Fractions[i] = upTo - finer;
        finer = upTo;
    }
    // Each part runs from the previous part's limit (or its fraction's lower limit) to its own.
    double finerThanPrevious = 0.0;
    for (std::size_t i = 0; i < IsoSizeScale::Subfractions.size(); ++i) {
        const IsoSizeScale::Subfraction& part = IsoSizeScale::Subfractions[i];
        const bool firstPart = i == 0 || IsoSizeScale::Subfractions[i - 1].Of != part.Of;
        const double lower = firstPart ? finerThanFraction[static_cast<std::size_t>(part.Of) - 1]
                                       : finerThanPrevious;
        const double upper = reader.FractionFinerThan(part.UpperLimit).Value;
        shares.Subfractions[i] = upper - lower;
        finerThanPrevious = upper;
    }
    return shares;
}

namespace {

bool IsFine(Fraction fraction) {
    return fraction == Fraction::Clay || fraction == Fraction::Silt;
}

Fraction PrincipalOf(const IsoShares& shares) {
    const double cobbles = shares.Of(Fraction::Cobbles);
    const double boulders = shares.Of(Fraction::Boulders);
    if (cobbles + boulders >= VeryCoarseFrom)
        return boulders > cobbles ? Fraction::Boulders : Fraction::Cobbles;
    const double clay = shares.Of(Fraction::Clay);
    const double silt = shares.Of(Fraction::Silt);
    if (clay + silt >= FineSoilFrom)
        return clay > silt ? Fraction::Clay : Fraction::Silt;
    return shares.Of(Fraction::Gravel) > shares.Of(Fraction::Sand) ? Fraction::Gravel
                                                                   : Fraction::Sand;
}

// The qualifier of the last term of the role that the share reaches; none below the first.
const SecondaryTerm* TermFor(Role role, double share) {
    const SecondaryTerm* found = nullptr;
    for (const SecondaryTerm& term : SecondaryTerms)
        if (term.Of == role && share >= term.From)
            found = &term;
    return found;
}

struct Secondary {
    double Share;
    const char* Qualifier; // "slightly", "" or "very"
    const char* Adjective; // "silty", "with cobbles"
    bool AfterNoun;
};

void AddSecondary(std::vector<Secondary>& secondaries, Role role, double share, Fraction which) {
    const SecondaryTerm* term = TermFor(role, share);
    if (term == nullptr)
        return;
    const IsoSizeScale::FractionName& name = IsoSizeScale::NameOf(which);
    secondaries.push_back({share, term->Qualifier, name.Adjective, name.AdjectiveFollowsNoun});
}

// One word group of the name, after a blank unless it is the first: "slightly silty".
void AppendWords(std::string& text, std::string_view qualifier, std::string_view words) {
    if (!text.empty())
        text += ' ';
    if (!qualifier.empty()) {
        text += qualifier;
        text += ' ';
    }
    text += words;
}

std::vector<Secondary> SecondariesOf(const IsoShares& shares, Fraction principal) {
    std::vector<Secondary> secondaries;
    const double clay = shares.Of(Fraction::Clay);
    const double silt = shares.Of(Fraction::Silt);
    if (IsFine(principal)) {
        const Fraction other = principal == Fraction::Silt ? Fraction::Clay : Fraction::Silt;
        AddSecondary(secondaries, Role::FineInFine, shares.Of(other), other);
    } else {
        // Silt and clay together, named after the larger.
        AddSecondary(secondaries, Role::FinesInCoarse, clay + silt,
                     clay > silt ? Fraction::Clay : Fraction::Silt);
    }
    for (const Fraction coarse : {Fraction::Sand, Fraction::Gravel})
        if (coarse != principal)
            AddSecondary(secondaries, IsFine(principal) ? Role::CoarseInFine : Role::CoarseInCoarse,
                         shares.Of(coarse), coarse);
    for (const Fraction veryCoarse : {Fraction::Cobbles, Fraction::Boulders})
        if (veryCoarse != principal)
            AddSecondary(secondaries, Role::VeryCoarse, shares.Of(veryCoarse), veryCoarse);
    return secondaries;
}

// "fine to medium", "medium", or empty for a fraction without parts.
std::string PartsOf(const IsoShares& shares, Fraction principal) {
    const double whole = shares.Of(principal);
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < IsoSizeScale::Subfractions.size(); ++i) {
        if (IsoSizeScale::Subfractions[i].Of != principal || !(whole > 0.0))
            continue;
        if (shares.Subfractions[i] / whole >= SubfractionFrom) {
            if (first < 0)
                first = static_cast<int>(i);
            last = static_cast<int>(i);
        }
    }
    if (first < 0)
        return {};
    std::string parts = IsoSizeScale::Subfractions[static_cast<std::size_t>(first)].Name;
    if (last != first)
        parts +=
            std::string(" to ") + IsoSizeScale::Subfractions[static_cast<std::size_t>(last)].Name;
    return parts;
}

std::string GradingOf(Fraction principal, std::optional<double> cu, std::optional<double> cc) {
    if ((principal != Fraction::Sand && principal != Fraction::Gravel) || !cu || !cc)
        return {};
    for (const GradingTerm& term : GradingTerms)
        if (term.Cu.Contains(*cu) && term.Cc.Contains(*cc))
            return term.Name;
    return {};
}

} // namespace

IsoSoilName NameIsoSoil(const IsoShares& shares, std::optional<double> cu,
                        std::optional<double> cc) {
    IsoSoilName name;
    name.Principal = PrincipalOf(shares);
    std::vector<Secondary> secondaries = SecondariesOf(shares, name.Principal);
    // The larger a secondary fraction, the nearer it stands to the noun.
    std::stable_sort(secondaries.begin(), secondaries.end(),
                     [](const Secondary& a, const Secondary& b) { return a.Share < b.Share; });
    name.Name.reserve(64);
    for (const Secondary& secondary : secondaries)
        if (!secondary.AfterNoun)
            AppendWords(name.Name, secondary.Qualifier, secondary.Adjective);
    if (const std::string parts = PartsOf(shares, name.Principal); !parts.empty())
        AppendWords(name.Name, {}, parts);
    AppendWords(name.Name, {}, IsoSizeScale::NameOf(name.Principal).Noun);
    for (auto it = secondaries.rbegin(); it != secondaries.rend(); ++it)
        if (it->AfterNoun)
            AppendWords(name.Name, it->Qualifier, it->Adjective);
    name.Grading = GradingOf(name.Principal, cu, cc);
    return name;
}

} // namespace Kolvaro
