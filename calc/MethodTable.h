#pragma once
// The ten conductivity methods: one record of values per method, numbered 1..10.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Kolvaro {

// Constants of the general conductivity formula K = (g / v) * C * phi(n) * de^2.
inline constexpr double Gravity = 9.81;   // g, m/s^2
inline constexpr double Viscosity = 1.14; // v, mm^2/s

inline constexpr int MethodCount = 10; // methods numbered 1..10

struct MethodRecord {
    std::string Name;
    double C = 0.0;                 // coefficient
    double Phi = 0.0;               // porosity function phi(n)
    double De = 0.0;                // effective grain diameter, mm
    double K = 0.0;                 // hydraulic conductivity, cm/s
    std::string_view Applicability; // MethodData's text, not a copy
};

// Method numbers; the number is also the index of the results row, print box and formula sheet.
enum MethodNumber : int {
    Hazen = 1,
    Slichter,
    Terzaghi,
    Beyer,
    Sauerbrei,
    Kruger,
    Kozeny,
    Zunker,
    Uma,
    USBR
};

struct MethodTable {
    std::array<MethodRecord, MethodCount> Records;

    MethodRecord& Method(int number) { return Records[static_cast<std::size_t>(number - 1)]; }
    const MethodRecord& Method(int number) const {
        return Records[static_cast<std::size_t>(number - 1)];
    }
};

} // namespace Kolvaro
