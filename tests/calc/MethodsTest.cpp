#include <gtest/gtest.h>

#include <cmath>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/NumberText.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Testing::EightRowSample;
using Testing::InputFromRows;

// The worked examples give five significant digits.
constexpr double RelativeTolerance = 5e-5;

void ExpectNear(double expected, double actual, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * RelativeTolerance + 1e-12) << what;
}

CalcState Calculated(const CalcInput& input) {
    CalcState state;
    SetMethodNames(state);
    const auto error = RunCalculation(state, input);
    EXPECT_FALSE(error.has_value()) << (error ? error->Message : "");
    return state;
}

struct MethodRow {
    const char* name;
    double c, phi, de, k;
};

TEST(Methods, EightRowSampleTable) {
    const MethodRow expected[] = {
        {"Hazen", 0.06, 1.9346, 0.12613, 1.5892E-02},
        {"Slichter", 1, 0.032764, 0.12613, 4.4857E-03},
        {"Terzaghi", 0.84, 0.066784, 0.12613, 7.6804E-03},
        {"Beyer", 0.11945, 1, 0.12613, 1.6353E-02},
        {"Sauerbrei", 0.375, 0.10564, 0.18511, 1.1681E-02},
        {"Kruger", 0.00435, 0.84558, 0.31207, 3.0825E-03},
        {"Kozeny", 0.83, 0.10564, 0.28050, 5.9365E-02},
        {"Zunker", 0.1235, 0.29888, 0.29061, 2.6826E-02},
        {"Uma", 0.83, 0.058604, 0.12613, 6.6594E-03},
        {"USBR", 0.030054, 1, 0.21, 1.1405E-02},
    };
    const CalcState s = Calculated(InputFromRows(EightRowSample));
    for (int i = 1; i <= MethodCount; ++i) {
        const MethodRow& row = expected[i - 1];
        const MethodRecord& m = s.Methods.Method(i);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m.Name, row.name);
        ExpectNear(row.c, m.C, "C");
        ExpectNear(row.phi, m.Phi, "Phi");
        ExpectNear(row.de, m.De, "De");
        ExpectNear(row.k, m.K, "K");
    }
    EXPECT_EQ(s.Methods.Method(Hazen).Applicability, "0.1 < de < 3, and n < 5");
    EXPECT_EQ(s.Methods.Method(Terzaghi).Applicability, s.Methods.Method(Kozeny).Applicability);
}

TEST(Methods, CompactionFactorsReplaceTheGeneralFormula) {
    const CalcState plain = Calculated(InputFromRows(EightRowSample));
    CalcInput input = InputFromRows(EightRowSample);
    input.CompactionHazen = "100";
    input.CompactionUma = "600";
    const CalcState s = Calculated(input);
    ExpectNear(0.012613, s.Methods.Method(Hazen).De, "Hazen De keeps D10 / 10");
    ExpectNear(1.5910E-02, s.Methods.Method(Hazen).K, "Hazen K");
    ExpectNear(9.5459, s.Methods.Method(Uma).K, "Uma K");
    ExpectNear(0.12613, s.Methods.Method(Uma).De, "Uma De");
    EXPECT_EQ(s.Methods.Method(Hazen).Phi, plain.Methods.Method(Hazen).Phi) << "still filled";
    for (int i = 2; i <= MethodCount; ++i)
        if (i != Uma) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s.Methods.Method(i).K, plain.Methods.Method(i).K);
        }
}

TEST(Methods, MeasuredPorosity) {
    CalcInput input = InputFromRows(EightRowSample);
    input.Porosity = ".35";
    const CalcState s = Calculated(input);
    EXPECT_EQ(s.PorosityUsed, 0.35);
    ExpectNear(1.9, s.Methods.Method(Hazen).Phi, "Hazen Phi");
    ExpectNear(1.5608E-02, s.Methods.Method(Hazen).K, "Hazen K");
    ExpectNear(5.7026E-02, s.Methods.Method(Kozeny).K, "Kozeny K");
    ExpectNear(1.6353E-02, s.Methods.Method(Beyer).K, "Beyer K");
    ExpectNear(1.1405E-02, s.Methods.Method(USBR).K, "USBR K");
}

TEST(Methods, FineFractionRules) {
    const struct {
        const char* name;
        Testing::Rows rows;
        double kruger, kozeny, zunker; // De, mm; 0 = not checked
    } cases[] = {
        {"both Zunker rules and Kozeny's term",
         {{"0", "0.002"}, {"30", "0.0025"}, {"100", "0.05"}},
         0.00625,
         0.0019724,
         0.0020251},
        {"second point 0.0026: no reset",
         {{"0", "0.002"}, {"30", "0.0026"}, {"100", "0.05"}},
         0,
         0.0020028,
         0.0022560},
        {"neither rule",
         {{"0", "0.003"}, {"30", "0.004"}, {"100", "0.05"}},
         0.0089573,
         0.0054945,
         0.0066381},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcState s = Calculated(InputFromRows(c.rows));
        if (c.kruger != 0)
            ExpectNear(c.kruger, s.Methods.Method(Kruger).De, "Kruger");
        ExpectNear(c.kozeny, s.Methods.Method(Kozeny).De, "Kozeny");
        ExpectNear(c.zunker, s.Methods.Method(Zunker).De, "Zunker");
    }
}

TEST(Methods, PorosityEdgesAndNegativeResults) {
    CalcInput input = InputFromRows(EightRowSample);
    input.Porosity = "0.26";
    EXPECT_EQ(Calculated(input).Methods.Method(Hazen).Phi, 1.0);
    input.Porosity = "0.13";
    EXPECT_EQ(Calculated(input).Methods.Method(Terzaghi).Phi, 0.0);

    input.Porosity = "0";
    const CalcState zero = Calculated(input);
    for (int i : {Slichter, Sauerbrei, Kruger, Kozeny, Zunker, Uma}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zero.Methods.Method(i).Phi, 0.0);
    }
    ExpectNear(0.0169, zero.Methods.Method(Terzaghi).Phi, "Terzaghi, negative base squared");
    ExpectNear(-1.6, zero.Methods.Method(Hazen).Phi, "Hazen");
    EXPECT_LT(zero.Methods.Method(Hazen).K, 0.0) << "nothing rejects a negative Hazen K";

    // A uniformity above 500 makes Beyer's C and K negative.
    const CalcState wide =
        Calculated(InputFromRows({{"0", "0.0001"}, {"10", "0.0002"}, {"100", "100"}}));
    EXPECT_GT(wide.UniformityRatio, 500.0);
    EXPECT_LT(wide.Methods.Method(Beyer).C, 0.0);
    EXPECT_LT(wide.Methods.Method(Beyer).K, 0.0);
}

} // namespace
} // namespace Kolvaro
