#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "tests/support/EightRowSample.h"

namespace {

using namespace Kolvaro;

CalcInput TwentyOneRowCurve() {
    CalcInput input;
    for (int i = 0; i < MaxSieveRows; ++i) {
        input.Percent[static_cast<std::size_t>(i)] = std::to_string(i * 5);
        input.Dia[static_cast<std::size_t>(i)] = std::to_string(0.002 * std::pow(1.6, i));
    }
    input.Porosity = "0.31";
    input.CompactionHazen = "100";
    input.CompactionUma = "600";
    return input;
}

void Run(benchmark::State& bench, const CalcInput& input) {
    CalcState state;
    SetMethodNames(state);
    for (auto _ : bench) {
        auto error = RunCalculation(state, input);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(state.Methods.Method(1).K);
    }
}

void BM_RunCalculationEightRows(benchmark::State& bench) {
    Run(bench, Testing::EightRowInput());
}
void BM_RunCalculationTwentyOneRows(benchmark::State& bench) {
    Run(bench, TwentyOneRowCurve());
}

BENCHMARK(BM_RunCalculationEightRows);
BENCHMARK(BM_RunCalculationTwentyOneRows);

} // namespace
