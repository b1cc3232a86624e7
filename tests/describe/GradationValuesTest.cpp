#include <gtest/gtest.h>

#include <cmath>

#include "describe/GradationValues.h"
#include "tests/describe/CurveRows.h"

namespace Kolvaro {
namespace {

using Testing::CurveOf;

const SizeCurve EightRowSample = CurveOf(
    {{0, 0.04}, {4, 0.075}, {12, 0.15}, {20, 0.21}, {45, 0.425}, {70, 0.85}, {92, 2}, {100, 6.3}});

// D1^((f2 - F) / (f2 - f1)) * D2^((F - f1) / (f2 - f1)), worked by hand between the rows.
double Between(double f1, double d1, double f2, double d2, double f) {
    return std::pow(d1, (f2 - f) / (f2 - f1)) * std::pow(d2, (f - f1) / (f2 - f1));
}

TEST(GradationValues, EightRowSample) {
    CurveReader reader(EightRowSample);
    const GradationValues values = ComputeGradationValues(reader);
    const struct {
        const char* Name;
        const CurveReading& Reading;
        double Expected; // mm
        CurveSpan Span;
    } cases[] = {
        {"d5", values.D5, Between(4, 0.075, 12, 0.15, 5), CurveSpan::Measured},
        {"d10", values.D10, Between(4, 0.075, 12, 0.15, 10), CurveSpan::Measured},
        {"d16", values.D16, Between(12, 0.15, 20, 0.21, 16), CurveSpan::Measured},
        {"d25", values.D25, Between(20, 0.21, 45, 0.425, 25), CurveSpan::Measured},
        {"d30", values.D30, Between(20, 0.21, 45, 0.425, 30), CurveSpan::Measured},
        {"d50", values.D50, Between(45, 0.425, 70, 0.85, 50), CurveSpan::Measured},
        {"d60", values.D60, Between(45, 0.425, 70, 0.85, 60), CurveSpan::Measured},
        {"d75", values.D75, Between(70, 0.85, 92, 2, 75), CurveSpan::Measured},
        {"d84", values.D84, Between(70, 0.85, 92, 2, 84), CurveSpan::Measured},
        {"d90", values.D90, Between(70, 0.85, 92, 2, 90), CurveSpan::Measured},
        {"d95", values.D95, Between(92, 2, 100, 6.3, 95), CurveSpan::AboveLastRow},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.Reading.Value, c.Expected, c.Expected * 1e-14) << c.Name;
        EXPECT_EQ(c.Reading.Span, c.Span) << c.Name;
    }
    // The published figures of the sample: d10 0.12613, d60 0.64418, U 5.1071.
    EXPECT_NEAR(values.D10.Value, 0.12613, 5e-6);
    EXPECT_NEAR(values.D60.Value, 0.64418, 5e-6);
    ASSERT_TRUE(values.Cu && values.Cc);
    EXPECT_NEAR(*values.Cu, 5.1071, 5e-5);
    // d30 = 0.21^0.6 0.425^0.4 = 0.278411; Cc = d30² / (d10 d60) = 0.953968.
    EXPECT_NEAR(*values.Cc, 0.953968, 5e-7);
    EXPECT_EQ(values.Fines.Value, 0.04) << "the 4 % row lies on the 0.075 mm sieve";
    EXPECT_EQ(values.Fines.Span, CurveSpan::Measured);
    // 4.75 mm lies between the 92 % and the 100 % rows: 0.92 + 0.08 ln(4.75/2) / ln(6.3/2).
    EXPECT_NEAR(values.Gravel.Value, 0.08 - 0.08 * std::log(4.75 / 2) / std::log(6.3 / 2), 1e-15);
    EXPECT_EQ(values.Gravel.Span, CurveSpan::AboveLastRow);
}

TEST(GradationValues, LowEndBetweenZeroRowAndFirstMeasuredRow) {
    // The first measured row holds 8 %: d5 is a guess between it and the 0 % row.
    CurveReader reader(CurveOf({{0, 0.01}, {8, 0.075}, {60, 1}, {100, 4}}));
    const GradationValues values = ComputeGradationValues(reader);
    EXPECT_EQ(values.D5.Span, CurveSpan::BelowFirstRow);
    EXPECT_EQ(values.D10.Span, CurveSpan::Measured);
    EXPECT_EQ(values.D95.Span, CurveSpan::AboveLastRow);
    EXPECT_EQ(values.Fines.Value, 0.08);
    EXPECT_EQ(values.Gravel.Value, 0.0) << "nothing coarser than 4.75 mm on a curve ending at 4";
    EXPECT_EQ(values.Gravel.Span, CurveSpan::Measured) << "what the 100 % row states";
}

TEST(GradationValues, CoefficientsStayFinite) {
    EXPECT_FALSE(UniformityCoefficient(1e-308, 1e300).has_value());
    EXPECT_FALSE(CurvatureCoefficient(1e-308, 1e300, 1e300).has_value());
    // The square is not formed: d30² would overflow although Cc is 1.
    const std::optional<double> cc = CurvatureCoefficient(1e200, 1e200, 1e200);
    ASSERT_TRUE(cc.has_value());
    EXPECT_EQ(*cc, 1.0);
}

} // namespace
} // namespace Kolvaro
