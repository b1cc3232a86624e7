// Thousands of random inputs, as typed or pasted: no crash, and a success holds only finite
// values wherever the panel, the report or the companion's output shows one.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

std::string RandomText(std::mt19937& random) {
    static const std::string alphabet = "0123456789......  -+eE,x";
    static const char* const pasted[] = {"inf", "nan",       "1e308", "1e-320", "-0",   "9999999",
                                         "\t",  "0.0000001", "100",   "0",      "1e400"};
    constexpr int pastedCount = static_cast<int>(std::size(pasted));
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(random);
    if (k == 0)
        return {};
    if (k == 1)
        return pasted[std::uniform_int_distribution<int>(0, pastedCount - 1)(random)];
    std::string text;
    const int length = std::uniform_int_distribution<int>(1, 7)(random);
    for (int i = 0; i < length; ++i)
        text +=
            alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
}

// Mostly valid ascending curves in random form rows (gaps between them), so that many runs
// get past the checks; the rest are junk texts.
CalcInput RandomInput(std::mt19937& random) {
    CalcInput input;
    const bool plausible = std::bernoulli_distribution(0.7)(random);
    double percent = 0.0;
    double diameter = std::uniform_real_distribution<double>(1e-4, 1.0)(random);
    for (int i = 0; i < MaxSieveRows && percent <= 100.0; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        if (std::bernoulli_distribution(0.3)(random))
            continue; // a gap
        if (plausible) {
            const bool last = percent == 100.0 || i == MaxSieveRows - 1;
            input.Percent[row] = last ? "100" : std::to_string(percent);
            // Now and then the last diameter is pasted too large for a double.
            const bool huge = last && std::bernoulli_distribution(0.05)(random);
            input.Dia[row] = huge ? "1e400" : std::to_string(diameter);
            percent = last ? 101.0
                           : std::min(100.0, percent + std::uniform_real_distribution<double>(
                                                           0.5, 40.0)(random));
            diameter *= std::uniform_real_distribution<double>(1.01, 8.0)(random);
        } else {
            input.Percent[row] = RandomText(random);
            input.Dia[row] = RandomText(random);
        }
    }
    auto optionalText = [&random](bool numberLike) {
        if (std::bernoulli_distribution(0.5)(random))
            return std::string();
        return numberLike ? std::to_string(std::uniform_real_distribution<double>(0, 0.99)(random))
                          : RandomText(random);
    };
    const bool junkOptions = std::bernoulli_distribution(0.3)(random);
    input.Porosity = optionalText(!junkOptions);
    input.CompactionHazen = optionalText(!junkOptions);
    input.CompactionUma = optionalText(!junkOptions);
    return input;
}

TEST(RandomInput, NeverCrashesAndSuccessesAreFinite) {
    std::mt19937 random(20261220);
    int successes = 0;
    for (int run = 0; run < 20000; ++run) {
        CalcState state;
        SetMethodNames(state);
        const CalcInput input = RandomInput(random);
        Testing::RecordingWindow window;
        const bool failed = RunCalculation(state, input, &window).has_value();
        // Captions are written before some checks: not even a failed run may show NaN.
        for (const std::string& call : window.Calls) {
            if (call.find("Percent=") != std::string::npos) {
                ASSERT_TRUE(call.find("NaN") == std::string::npos &&
                            call.find("Infinity") == std::string::npos)
                    << "run " << run << ": " << call;
            }
        }
        if (failed)
            continue;
        ++successes;
        const double shown[] = {
            state.Clay, state.Silt, state.Sand, state.Gravel,          state.Plus3,       state.D10,
            state.D17,  state.D20,  state.D60,  state.UniformityRatio, state.PorosityUsed};
        for (double v : shown)
            ASSERT_TRUE(std::isfinite(v)) << "run " << run;
        for (const MethodRecord& m : state.Methods.Records)
            ASSERT_TRUE(std::isfinite(m.C) && std::isfinite(m.Phi) && std::isfinite(m.De) &&
                        std::isfinite(m.K))
                << "run " << run << " method " << m.Name;
    }
    EXPECT_GT(successes, 1000) << "the generator should reach the computations often";
}

} // namespace
} // namespace Kolvaro
