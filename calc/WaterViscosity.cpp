// Water properties at atmospheric pressure: Kell's density and the IAPWS 2008 viscosity.

#include "calc/WaterViscosity.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Kolvaro {

namespace {

constexpr double KelvinAtZeroCelsius = 273.15;

// Reducing constants of the IAPWS 2008 formulation.
constexpr double CriticalTemperature = 647.096; // K
constexpr double CriticalDensity = 322.0;       // kg/m^3

// Dilute-gas term mu0: the coefficients H0..H3.
constexpr std::array<double, 4> DiluteGasCoefficients{1.67752, 2.20462, 0.6366564, -0.241605};

// Residual term mu1: H[i][j] multiplies (1/Tr - 1)^i (rhor - 1)^j.
constexpr std::array<std::array<double, 7>, 6> ResidualCoefficients{{
    {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0.0, 0.0},
    {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0.0, 0.0, 0.0},
    {-1.08374, 1.88797, -7.72479e-1, 0.0, 0.0, 0.0, 0.0},
    {-2.89555e-1, 1.26613, -4.89837e-1, 0.0, 6.98452e-2, 0.0, -4.35673e-3},
    {0.0, 0.0, -2.57040e-1, 0.0, 0.0, 8.72102e-3, 0.0},
    {0.0, 1.20573e-1, 0.0, 0.0, 0.0, 0.0, -5.93264e-4},
}};

// Kell (1975), t on the 1968 temperature scale (which differs from ITS-90 by under 0.03 K
// below 100 °C, 20 ppm of density at most). Numerator a0..a5, denominator 1 + b t.
constexpr std::array<double, 6> KellNumerator{999.83952,     16.945176,    -7.9870401e-3,
                                              -46.170461e-6, 105.56302e-9, -280.54253e-12};
constexpr double KellDenominator = 16.879850e-3;

// a[0] + a[1] x + a[2] x^2 + ... by Horner's rule.
template <std::size_t N> double Polynomial(const std::array<double, N>& a, double x) {
    double sum = 0.0;
    for (std::size_t i = N; i-- > 0;)
        sum = sum * x + a[i];
    return sum;
}

double DiluteGasViscosity(double reducedTemperature) {
    double sum = 0.0;
    double inversePower = 1.0;
    for (double h : DiluteGasCoefficients) {
        sum += h * inversePower;
        inversePower /= reducedTemperature;
    }
    return 100.0 * std::sqrt(reducedTemperature) / sum;
}

double ResidualViscosity(double reducedTemperature, double reducedDensity) {
    const double x = 1.0 / reducedTemperature - 1.0;
    const double y = reducedDensity - 1.0;
    std::array<double, ResidualCoefficients.size()> inner{};
    for (std::size_t i = 0; i < ResidualCoefficients.size(); ++i)
        inner[i] = Polynomial(ResidualCoefficients[i], y);
    return std::exp(reducedDensity * Polynomial(inner, x));
}

} // namespace

double WaterDensity(double temperature) {
    return Polynomial(KellNumerator, temperature) / (1.0 + KellDenominator * temperature);
}

double WaterDynamicViscosity(double kelvin, double density) {
    const double reducedTemperature = kelvin / CriticalTemperature;
    const double reducedDensity = density / CriticalDensity;
    return DiluteGasViscosity(reducedTemperature) *
           ResidualViscosity(reducedTemperature, reducedDensity);
}

double WaterKinematicViscosity(double temperature) {
    const double density = WaterDensity(temperature);
    // μPa·s over kg/m^3 is 1e-6 m^2/s, that is mm^2/s.
    return WaterDynamicViscosity(temperature + KelvinAtZeroCelsius, density) / density;
}

} // namespace Kolvaro
