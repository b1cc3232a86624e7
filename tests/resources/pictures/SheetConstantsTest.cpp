// The numbers printed on the sheets are the numbers the engine calculates with: each is read
// from the sheet's text and put beside what the engine's own steps produce.

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/CalcState.h"
#include "calc/EffectiveDiameters.h"
#include "calc/MethodSteps.h"
#include "calc/NumberText.h"
#include "calc/SizeCurveSteps.h"
#include "tests/resources/pictures/SheetTestSupport.h"

namespace Kolvaro {
namespace {

using Testing::FindItem;

// The numbers of a text in reading order; U+2212 counts as a minus sign.
std::vector<double> Numbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("[\u2212-]?[0-9]+(\\.[0-9]+)?"));
    std::vector<double> values;
    for (const auto& match : number.globalMatch(text)) {
        QString word = match.captured();
        word.replace(u'\u2212', u'-');
        values.push_back(ParseWholeDecimal(word.toStdString()).value_or(NAN));
    }
    return values;
}

std::vector<double> ItemNumbers(int sheet, const QString& prefix) {
    const auto item = FindItem(sheet, prefix);
    return item ? Numbers(item->Text) : std::vector<double>{};
}

const int GeneralSheets[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};

TEST(SheetConstants, GravityViscosityAndPorosityEstimate) {
    for (const int sheet : GeneralSheets) {
        SCOPED_TRACE(sheet);
        EXPECT_EQ(ItemNumbers(sheet, QStringLiteral("g = ")).front(), Gravity);
        EXPECT_EQ(ItemNumbers(sheet, QStringLiteral("v = ")).front(), Viscosity);
        const auto estimate = ItemNumbers(sheet, QStringLiteral("n = "));
        ASSERT_EQ(estimate.size(), 3u); // a·(1 + b^η)
        for (const double uniformity : {1.0, 4.1898, 30.0})
            EXPECT_NEAR(estimate[0] * (estimate[1] + std::pow(estimate[2], uniformity)),
                        EstimatedPorosity(uniformity), 1e-12);
    }
}

TEST(SheetConstants, CoefficientsAreTheEngines) {
    CalcState state;
    state.UniformityRatio = 3.7; // Beyer's C depends on it
    state.D20 = 0.42;            // USBR's C depends on it, mm
    SetCoefficients(state);
    const auto engine = [&](int method) { return state.Methods.Method(method).C; };
    const auto constant = [](int sheet) { return ItemNumbers(sheet, QStringLiteral("C = ")); };

    for (const int sheet : {1, 2, 5, 7}) {
        SCOPED_TRACE(sheet);
        ASSERT_EQ(constant(sheet).size(), 1u);
        EXPECT_EQ(constant(sheet)[0], engine(sheet));
    }
    const auto kruger = constant(6); // 4.35·10^−3
    ASSERT_EQ(kruger.size(), 3u);
    EXPECT_NEAR(kruger[0] * std::pow(kruger[1], kruger[2]), engine(6), 1e-15);

    // The ranges of Terzaghi and Zunker; the engine uses their middles.
    for (const int sheet : {3, 8}) {
        SCOPED_TRACE(sheet);
        const auto range = ItemNumbers(sheet, QStringLiteral("0."));
        ASSERT_EQ(range.size(), 2u);
        EXPECT_NEAR((range[0] + range[1]) / 2.0, engine(sheet), 1e-15);
    }

    const auto beyer = constant(4); // 0.06·log(500 / η), 500 stacked over η
    const auto beyerNumerator = ItemNumbers(4, QStringLiteral("500"));
    ASSERT_EQ(beyer.size(), 1u);
    ASSERT_EQ(beyerNumerator.size(), 1u);
    EXPECT_NEAR(beyer[0] * std::log10(beyerNumerator[0] / state.UniformityRatio), engine(4), 1e-15);

    const auto usbr = constant(10); // 0.048·d20^0.3
    ASSERT_EQ(usbr.size(), 3u);
    EXPECT_EQ(usbr[1], 20.0);
    EXPECT_NEAR(usbr[0] * std::pow(state.D20, usbr[2]), engine(10), 1e-15);
}

TEST(SheetConstants, PorosityFunctionsOfHazenAndSlichter) {
    CalcState state;
    state.PorosityUsed = 0.31;
    ComputePorosityFactors(state);
    const double n = state.PorosityUsed;
    const auto hazen = ItemNumbers(1, QStringLiteral("φ(n) = ")); // 1 + 10·(n − 0.26)
    ASSERT_EQ(hazen.size(), 3u);
    EXPECT_NEAR(hazen[0] + hazen[1] * (n - hazen[2]), state.Methods.Method(Hazen).Phi, 1e-15);
    const auto slichter = ItemNumbers(2, QStringLiteral("φ(n) = ")); // n^3.287
    ASSERT_EQ(slichter.size(), 1u);
    EXPECT_NEAR(std::pow(n, slichter[0]), state.Methods.Method(Slichter).Phi, 1e-15);
}

// Two-point curve from diameter d1 (0 %) to 0.1 mm (100 %), mm.
CalcState TwoPointCurve(double d1) {
    CalcState state;
    state.Curve.Points = {{0.0, d1}, {1.0, 0.1}};
    state.RowCount = 2;
    ComputeCharacteristicDiameters(state);
    return state;
}

// The Kozeny and Zunker notes name the diameter below which the engine adds its term for the
// finest fraction: the effective diameter jumps there and nowhere near it.
TEST(SheetConstants, FineFractionTermStartsBelowTheNotesDiameter) {
    for (const int sheet : {7, 8}) {
        SCOPED_TRACE(sheet);
        const auto note = ItemNumbers(sheet, QStringLiteral("When "));
        ASSERT_EQ(note.size(), 2u); // d1 < 0.0025
        EXPECT_EQ(note[0], 1.0);
        const double limit = note[1];
        const double at = TwoPointCurve(limit).Methods.Method(sheet).De;
        const double above = TwoPointCurve(limit * 1.001).Methods.Method(sheet).De;
        const double below = TwoPointCurve(std::nextafter(limit, 0.0)).Methods.Method(sheet).De;
        EXPECT_NEAR(at / above, 1.0, 0.01);
        EXPECT_LT(below / at, 0.5);
    }
}

} // namespace
} // namespace Kolvaro
