// The ten conductivity methods: names, porosity functions, coefficients, applicability, K.

#include "calc/MethodSteps.h"

#include <cmath>

#include "calc/MethodData.h"

namespace Kolvaro {

namespace {
double Square(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}
} // namespace

bool DependsOnViscosity(int method, const CompactionFactors& factors) {
    if (method == Hazen)
        return !factors.Hazen;
    if (method == Uma)
        return !factors.Uma;
    return true;
}

void SetMethodNames(CalcState& state) {
    for (int i = 1; i <= MethodCount; ++i)
        state.Methods.Method(i).Name.assign(MethodData[static_cast<std::size_t>(i - 1)].Name);
}

void ComputePorosityFactors(CalcState& state) {
    const double n = state.PorosityUsed;
    MethodTable& m = state.Methods;
    // Integer powers are products: n - 0.13 is negative below a porosity of 0.13.
    m.Method(Hazen).Phi = 1.0 + 10.0 * (n - 0.26);
    m.Method(Slichter).Phi = std::pow(n, 3.287);
    m.Method(Terzaghi).Phi = Square((n - 0.13) / std::pow(1.0 - n, 1.0 / 3.0));
    m.Method(Beyer).Phi = 1.0;
    m.Method(Sauerbrei).Phi = Cube(n) / Square(1.0 - n);
    m.Method(Kruger).Phi = n / Square(1.0 - n);
    m.Method(Kozeny).Phi = Cube(n) / Square(1.0 - n);
    m.Method(Zunker).Phi = Square(n / (1.0 - n));
    m.Method(Uma).Phi = Cube(n) / Square(1.0 - n) * Square(1.275 - 1.5 * n);
    m.Method(USBR).Phi = 1.0;
}

void SetCoefficients(CalcState& state) {
    MethodTable& m = state.Methods;
    m.Method(Hazen).C = 0.06;
    m.Method(Slichter).C = 1.0;
    m.Method(Terzaghi).C = 0.84; // middle of 0.61 < C < 1.07
    m.Method(Beyer).C = 0.06 * std::log(500.0 / state.UniformityRatio) / std::log(10.0);
    m.Method(Sauerbrei).C = 0.375;
    m.Method(Kruger).C = 0.00435;
    m.Method(Kozeny).C = 0.83;
    m.Method(Zunker).C = 0.1235; // middle of 0.007 < C < 0.24
    m.Method(Uma).C = 0.83;
    m.Method(USBR).C = 0.048 * std::pow(state.D20, 0.3);
}

void SetApplicability(CalcState& state) {
    for (int i = 1; i <= MethodCount; ++i)
        state.Methods.Method(i).Applicability =
            MethodData[static_cast<std::size_t>(i - 1)].Applicability;
}

// The counter runs locally; the record is left with its value after the loop.
void ComputeConductivities(CalcState& state, const CompactionFactors& factors) {
    const double waterFactor = state.Gravity / state.Viscosity;
    for (int i = 1; i <= MethodCount; ++i) {
        MethodRecord& method = state.Methods.Method(i);
        double b = 0.0;
        if (DependsOnViscosity(i, factors)) {
            b = (waterFactor * method.C) * method.Phi;
        } else if (i == Hazen) {
            b = *factors.Hazen;
            method.De = method.De / 10.0; // stays divided for the rest of the run
        } else {
            b = *factors.Uma;
        }
        method.K = b * Square(method.De);
    }
    state.LoopIndex = MethodCount + 1;
}

} // namespace Kolvaro
