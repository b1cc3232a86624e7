#include <gtest/gtest.h>

#include <cmath>

#include "calc/WaterViscosity.h"

namespace Kolvaro {
namespace {

// IAPWS R12-08 (2008), Table 4: the release's points for checking a program, mu with mu2 = 1,
// printed with six decimals; every coefficient of mu0 and mu1 enters at least one of them.
TEST(WaterViscosity, ReleaseVerificationPoints) {
    struct Row {
        double Kelvin, Density, Viscosity; // K, kg/m^3, μPa·s
    };
    const Row rows[] = {
        {298.15, 998.0, 889.735100}, {298.15, 1200.0, 1437.649467}, {373.15, 1000.0, 307.883622},
        {433.15, 1.0, 14.538324},    {433.15, 1000.0, 217.685358},  {873.15, 1.0, 32.619287},
        {873.15, 100.0, 35.802262},  {873.15, 600.0, 77.430195},    {1173.15, 1.0, 44.217245},
        {1173.15, 100.0, 47.640433}, {1173.15, 400.0, 64.154608},
    };
    // Half a unit of the sixth printed decimal.
    constexpr double Tolerance = 5e-7;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Kelvin << " K, " << row.Density << " kg/m3");
        EXPECT_NEAR(WaterDynamicViscosity(row.Kelvin, row.Density), row.Viscosity, Tolerance);
    }
}

// Kinematic viscosity at 101.325 kPa from IAPWS 2008 with the IAPWS-95 density, to five
// decimals (the values tabulated for fresh water at these temperatures round them to four:
// 1.5182, 1.3063, 1.1386, 1.0034, 0.8927). Density from the CIPM formula (Tanaka et al. 2001),
// which agrees with IAPWS-95 to 1 ppm here.
TEST(WaterViscosity, TableFiveToTwentyFiveDegrees) {
    struct Row {
        double Temperature, Density, Viscosity; // °C, kg/m^3, mm^2/s
    };
    const Row rows[] = {
        {5.0, 999.9668, 1.51822},  {10.0, 999.7027, 1.30629}, {15.0, 999.1026, 1.13859},
        {20.0, 998.2068, 1.00340}, {25.0, 997.0470, 0.89266},
    };
    // Kell's density is 3 ppm below CIPM's at these temperatures.
    constexpr double DensityTolerance = 5e-6; // relative
    // Half a unit of the fifth decimal plus the 8 ppm that Kell's density moves ν at 5 °C.
    constexpr double ViscosityTolerance = 2e-5; // mm^2/s
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Temperature << " °C");
        EXPECT_NEAR(WaterDensity(row.Temperature), row.Density, row.Density * DensityTolerance);
        EXPECT_NEAR(WaterKinematicViscosity(row.Temperature), row.Viscosity, ViscosityTolerance);
    }
}

// The density peaks near 4 °C at 999.97 kg/m^3; a slip in the denominator of Kell's formula
// (16.897850e-3 for 16.879850e-3, as it is sometimes quoted) gives 999.90.
TEST(WaterViscosity, DensityPeaksAtFourDegrees) {
    EXPECT_NEAR(WaterDensity(4.0), 999.972, 0.003);
    EXPECT_GT(WaterDensity(4.0), WaterDensity(3.0));
    EXPECT_GT(WaterDensity(4.0), WaterDensity(5.0));
    // Saturated liquid at 100 °C (IAPWS-95): 958.35 kg/m^3.
    EXPECT_NEAR(WaterDensity(100.0), 958.35, 0.02);
}

// Over the whole range ν is finite, positive and falls as the water warms; the program's fixed
// 1.14 mm^2/s is water at 14.95 °C.
TEST(WaterViscosity, FallsSteadilyFromZeroToHundred) {
    double previous = WaterKinematicViscosity(1e-9);
    EXPECT_NEAR(previous, 1.7918, 1e-3);
    for (double t = 0.5; t <= 100.0; t += 0.5) {
        const double nu = WaterKinematicViscosity(t);
        ASSERT_TRUE(std::isfinite(nu)) << t;
        ASSERT_LT(nu, previous) << t;
        previous = nu;
    }
    EXPECT_NEAR(WaterKinematicViscosity(100.0), 0.29382, 1e-4);
    EXPECT_NEAR(WaterKinematicViscosity(14.95), 1.14, 2e-4);
}

} // namespace
} // namespace Kolvaro
