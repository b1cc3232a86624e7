// The columns that a lab sheet's captions name: one header cell, and a header of blanks whose
// words make several captions.

#include "samplefile/SieveColumnNames.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Kolvaro {
namespace {

using enum SieveColumn;

TEST(SieveColumnNames, OneCaption) {
    struct Case {
        const char* Caption;
        SieveColumn Expected;
    };
    const std::vector<Case> cases{
        {"% Finer", PercentFiner},
        {"%Passing", PercentFiner},
        {"Percent finer", PercentFiner},
        {"Passing (%)", PercentFiner},
        {"Cum. % Passing", PercentFiner},
        {"Percent", PercentFiner},
        {"%", PercentFiner},
        {"Grain Dia. (mm)", Diameter},
        {"Sieve (mm)", Diameter},
        {"Sieve(mm)", Diameter},
        {"Opening (mm)", Diameter},
        {"Size", Diameter},
        {"DIAMETER", Diameter},
        {"mm", Diameter},
        {"Sieve", Diameter},
        {"% Retained", Retained},
        {"Mass Retained (g)", Retained},
        {"Sieve No.", SieveNumber},
        {"Sieve #", SieveNumber},
        {"Mesh", SieveNumber},
        {"Note", Other},
        {"", Other},
        {"% Finer Grain Dia. (mm)", Other}, // two captions in one cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(ColumnNamed(c.Caption), c.Expected);
    }
}

TEST(SieveColumnNames, CaptionsOfAHeaderOfBlanks) {
    struct Case {
        const char* Header;
        std::vector<SieveColumn> Expected;
    };
    const std::vector<Case> cases{
        {"% Finer   Grain Dia. (mm)", {PercentFiner, Diameter}},
        {"Grain Dia. (mm)   % Finer", {Diameter, PercentFiner}},
        {"Percent Dia", {PercentFiner, Diameter}},
        {"Sieve % Passing", {Diameter, PercentFiner}},
        {"Passing % Sieve (mm)", {PercentFiner, Diameter}},
        {"Sieve(mm) %Retained %Passing", {Diameter, Retained, PercentFiner}},
        {"Sieve No. Opening(mm) %Passing", {SieveNumber, Diameter, PercentFiner}},
        {"Mass Retained (g) Sieve (mm) % Passing", {Retained, Diameter, PercentFiner}},
        {"% Finer % Retained", {PercentFiner, Retained}},
        {"Size (mm) Passing", {Diameter, PercentFiner}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        EXPECT_EQ(ColumnsNamedInWords(c.Header), c.Expected);
    }
}

} // namespace
} // namespace Kolvaro
