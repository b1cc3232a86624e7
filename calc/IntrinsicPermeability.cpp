// k = K ν / g in SI units, and darcy.

#include "calc/IntrinsicPermeability.h"

namespace Kolvaro {

namespace {
constexpr double CentimetresPerMetre = 100.0;
constexpr double SquareMillimetresPerSquareMetre = 1e6;
} // namespace

double IntrinsicPermeability(double conductivity, double viscosity, double gravity) {
    const double metresPerSecond = conductivity / CentimetresPerMetre;
    const double squareMetresPerSecond = viscosity / SquareMillimetresPerSquareMetre;
    return metresPerSecond * squareMetresPerSecond / gravity;
}

double IntrinsicPermeability(const CalcState& state, int method) {
    return IntrinsicPermeability(state.Methods.Method(method).K, state.Viscosity, state.Gravity);
}

double Darcies(double squareMetres) {
    return squareMetres / SquareMetresPerDarcy;
}

} // namespace Kolvaro
