#include "calc/FurtherMethodData.h"

namespace Kolvaro {

namespace {
using Q = FurtherQuantity;
} // namespace

const std::array<FurtherMethodRecord, FurtherMethodCount> FurtherMethodData = {{
    {.Method = FurtherMethod::HazenSimplified,
     .Name = "Hazen simplified",
     .Formula = "K = 100 · (d10/10)² = d10²",
     .RangeText = "0.1 < d10 < 3 mm, U < 5; loose packing (porosity near its largest)",
     .Bounds =
         {{.Quantity = Q::D10, .Lower = 0.1, .Upper = 3.0, .LowerText = "0.1", .UpperText = "3"},
          {.Quantity = Q::Uniformity, .Upper = 5.0, .UpperText = "5"}},
     .SoilClause = "loose packing (porosity near its largest)",
     .UsesRunWater = false,
     .CitationKey = "Hazen1892"},
    {.Method = FurtherMethod::KozenyCarman,
     .Name = "Kozeny-Carman",
     .Formula = "K = (g/ν) · 0.83 · n³/(1 − n)² · de², 1/de = Σ ΔF · (dl + ds)/(2 · dl · ds)",
     .RangeText = "coarse sands",
     .Bounds = {},
     .SoilClause = "coarse sands",
     .UsesRunWater = true,
     .CitationKey = "VukovicSoro1992"},
    {.Method = FurtherMethod::Carrier,
     .Name = "Kozeny-Carman (Carrier)",
     .Formula = "K = (g/ν) · 100/(5 · 7.0²) · e³/(1 + e) · Deff², "
                "Deff = 1/Σ ΔF/(Dl^0.404 · Ds^0.595) with D in cm",
     .RangeText = "non-plastic silts, sands and gravels",
     .Bounds = {},
     .SoilClause = "non-plastic silts, sands and gravels",
     .UsesRunWater = true,
     .CitationKey = "Carrier2003"},
    {.Method = FurtherMethod::Zamarin,
     .Name = "Zamarin",
     .Formula = "K = (g/ν) · 0.865 · n³/(1 − n)² · (1.275 − 1.5 · n)² · de², "
                "1/de = Σ ΔF · ln(dl/ds)/(dl − ds)",
     .RangeText = "coarse sands",
     .Bounds = {},
     .SoilClause = "coarse sands",
     .UsesRunWater = true,
     .CitationKey = "Zamarin1928"},
    {.Method = FurtherMethod::Barr,
     .Name = "Barr",
     .Formula = "K = (g/ν) · 100/(180 · 1.35) · n³/(1 − n)² · d10²",
     .RangeText = "sands",
     .Bounds = {},
     .SoilClause = "sands",
     .UsesRunWater = true,
     .CitationKey = "Barr2001"},
    {.Method = FurtherMethod::AlyamaniSen,
     .Name = "Alyamani & Sen",
     .Formula = "K [m/d] = 1300 · [I0 + 0.025 · (d50 − d10)]², I0 = d10 − (d50 − d10)/4",
     .RangeText = "sands",
     .Bounds = {},
     .SoilClause = "sands",
     .UsesRunWater = false,
     .CitationKey = "AlyamaniSen1993"},
    {.Method = FurtherMethod::Chapuis,
     .Name = "Chapuis",
     .Formula = "K = 2.4622 · [d10² · e³/(1 + e)]^0.7825",
     .RangeText = "0.13 ≤ d10 ≤ 1.98 mm, 0.4 ≤ e ≤ 1.5; sands, gravels and natural non-plastic "
                  "silty soils, not crushed or plastic soils",
     .Bounds = {{.Quantity = Q::D10,
                 .Lower = 0.13,
                 .Upper = 1.98,
                 .Inclusive = true,
                 .LowerText = "0.13",
                 .UpperText = "1.98"},
                {.Quantity = Q::VoidRatio,
                 .Lower = 0.4,
                 .Upper = 1.5,
                 .Inclusive = true,
                 .LowerText = "0.4",
                 .UpperText = "1.5"}},
     .SoilClause = "sands, gravels and natural non-plastic silty soils, not crushed or plastic "
                   "soils",
     .UsesRunWater = false,
     .CitationKey = "Chapuis2004"},
    {.Method = FurtherMethod::Navfac,
     .Name = "NAVFAC DM7",
     .Formula = "K = 10^(1.291 · e − 0.6435) · d10^(10^(0.5504 − 0.2937 · e))",
     .RangeText = "0.3 < e < 0.7, 0.1 < d10 < 2 mm, 2 < U < 12, d10/d5 < 1.4",
     .Bounds =
         {{.Quantity = Q::VoidRatio,
           .Lower = 0.3,
           .Upper = 0.7,
           .LowerText = "0.3",
           .UpperText = "0.7"},
          {.Quantity = Q::D10, .Lower = 0.1, .Upper = 2.0, .LowerText = "0.1", .UpperText = "2"},
          {.Quantity = Q::Uniformity,
           .Lower = 2.0,
           .Upper = 12.0,
           .LowerText = "2",
           .UpperText = "12"},
          {.Quantity = Q::D10OverD5, .Upper = 1.4, .UpperText = "1.4"}},
     .SoilClause = "",
     .UsesRunWater = false,
     .CitationKey = "NavfacDm7"},
    {.Method = FurtherMethod::KrumbeinMonk,
     .Name = "Krumbein & Monk",
     .Formula = "K = (g/ν) · 760 · 9.869233e-5 · GM² · exp(−1.31 · σφ), GM by moments, "
                "σφ = (φ16 − φ84)/4 + (φ5 − φ95)/6.6",
     .RangeText = "unconsolidated sands",
     .Bounds = {},
     .SoilClause = "unconsolidated sands",
     .UsesRunWater = true,
     .CitationKey = "KrumbeinMonk1942"},
    {.Method = FurtherMethod::Shepherd,
     .Name = "Shepherd",
     .Formula = "K [gpd/ft²] = 3500 · d50^1.65",
     .RangeText = "unconsolidated sediments",
     .Bounds = {},
     .SoilClause = "unconsolidated sediments",
     .UsesRunWater = false,
     .CitationKey = "Shepherd1989"},
}};

const FurtherMethodRecord& FurtherMethodRecordOf(FurtherMethod method) {
    return FurtherMethodData[static_cast<std::size_t>(method)];
}

std::string_view FurtherWaterNote(const FurtherMethodRecord& record) {
    return record.UsesRunWater ? "scales with the run's water (g/ν)"
                               : "direct formula, not corrected for the water";
}

std::string_view FurtherQuantitySymbol(FurtherQuantity quantity) {
    switch (quantity) {
    case FurtherQuantity::D10:
        return "d10";
    case FurtherQuantity::Uniformity:
        return "U";
    case FurtherQuantity::VoidRatio:
        return "e";
    case FurtherQuantity::D10OverD5:
        break;
    }
    return "d10/d5";
}

} // namespace Kolvaro
