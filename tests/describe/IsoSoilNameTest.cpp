#include <gtest/gtest.h>

#include "describe/IsoNamingTerms.h"
#include "describe/IsoSoilName.h"

namespace Kolvaro {
namespace {

using IsoSizeScale::Fraction;

// Shares of clay, silt, sand, gravel, cobbles, boulders; each fraction's parts split evenly.
IsoShares Shares(double clay, double silt, double sand, double gravel, double cobbles = 0.0,
                 double boulders = 0.0) {
    IsoShares shares;
    shares.Fractions = {clay, silt, sand, gravel, cobbles, boulders};
    for (std::size_t i = 0; i < IsoSizeScale::Subfractions.size(); ++i)
        shares.Subfractions[i] = shares.Of(IsoSizeScale::Subfractions[i].Of) / 3.0;
    return shares;
}

TEST(IsoSoilName, SecondaryTermsAtTheirLimits) {
    const struct {
        const char* Name;
        IsoShares Shares;
        const char* Expected;
    } cases[] = {
        {"CleanSand", Shares(0, 0.0499, 0.9002, 0.0499), "fine to coarse SAND"},
        {"FinesSlightly", Shares(0, 0.05, 0.95, 0), "slightly silty fine to coarse SAND"},
        {"Fines15", Shares(0, 0.15, 0.85, 0), "silty fine to coarse SAND"},
        {"ClayLeadsTheFines", Shares(0.1, 0.05, 0.85, 0), "clayey fine to coarse SAND"},
        {"Gravel20", Shares(0, 0, 0.8, 0.2), "gravelly fine to coarse SAND"},
        {"Gravel40", Shares(0, 0, 0.6, 0.4), "very gravelly fine to coarse SAND"},
        {"SandEqualsGravelIsSand", Shares(0, 0, 0.5, 0.5), "very gravelly fine to coarse SAND"},
        {"FinesJustBelowFineSoil", Shares(0, 0.3499, 0.6501, 0), "silty fine to coarse SAND"},
        {"FineSoil", Shares(0, 0.35, 0.65, 0), "sandy fine to coarse SILT"},
        {"ClayOverSilt", Shares(0.2, 0.19, 0.61, 0), "silty sandy CLAY"},
        {"CoarseInFineSlightly", Shares(0, 0.9, 0.1, 0), "slightly sandy fine to coarse SILT"},
        {"Cobbles", Shares(0, 0, 0.3, 0.6, 0.1), "sandy fine to coarse GRAVEL with cobbles"},
        {"CobblesLead", Shares(0, 0, 0, 0.5, 0.4, 0.1), "very gravelly COBBLES with boulders"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameIsoSoil(c.Shares, std::nullopt, std::nullopt).Name, c.Expected) << c.Name;
}

TEST(IsoSoilName, PartsOfThePrincipalFraction) {
    IsoShares shares = Shares(0, 0, 1.0, 0);
    const std::size_t fineSand = 3;
    const struct {
        const char* Name;
        double Fine, Medium, Coarse;
        const char* Expected;
    } cases[] = {
        {"MediumOnly", 0.2499, 0.5002, 0.2499, "medium SAND"},
        {"FineToMedium", 0.25, 0.75, 0.0, "fine to medium SAND"},
        {"FineAndCoarseSpanMedium", 0.45, 0.1, 0.45, "fine to coarse SAND"},
    };
    for (const auto& c : cases) {
        shares.Subfractions[fineSand] = c.Fine;
        shares.Subfractions[fineSand + 1] = c.Medium;
        shares.Subfractions[fineSand + 2] = c.Coarse;
        EXPECT_EQ(NameIsoSoil(shares, std::nullopt, std::nullopt).Name, c.Expected) << c.Name;
    }
}

TEST(IsoSoilName, GradingTerms) {
    const struct {
        const char* Name;
        double Cu, Cc;
        const char* Expected;
    } cases[] = {
        {"WellGraded", 16, 2, "well graded"},
        {"Cu15IsNotWell", 15, 2, ""},
        {"Cc1IsNotWell", 20, 1, ""},
        {"Cc3IsNotWell", 20, 3, ""},
        {"GapGraded", 20, 0.49, "gap graded"},
        {"HighCuCcHalfIsNothing", 20, 0.5, ""},
        {"MediumGradedFrom6", 6, 0.99, "medium graded"},
        {"MediumGradedTo15", 15, 0.5, "medium graded"},
        {"MediumCuCc1IsNothing", 10, 1, ""},
        {"PoorlyGraded", 5.99, 0.9, "poorly graded"},
        {"OneSize", 1, 0.99, "poorly graded"},
        {"LowCuCcAbove1IsNothing", 5, 1.2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameIsoSoil(Shares(0, 0, 1, 0), c.Cu, c.Cc).Grading, c.Expected) << c.Name;
    EXPECT_EQ(NameIsoSoil(Shares(0, 0.9, 0.1, 0), 16.0, 2.0).Grading, "")
        << "a fine soil has no grading term";
    EXPECT_EQ(NameIsoSoil(Shares(0, 0, 1, 0), std::nullopt, std::nullopt).Text(),
              "fine to coarse SAND");
}

} // namespace
} // namespace Kolvaro
