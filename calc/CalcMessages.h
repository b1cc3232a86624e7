#pragma once
// The fixed texts of the calculation run's error boxes. The first six are the program's
// original messages; the others cover inputs that those six leave open.

#include <string>

namespace Kolvaro::CalcMessages {

inline constexpr char NoSizeData[] = "No Size Data Entered!";
inline constexpr char NotAscending[] = "Data must be in ascending order!";
inline constexpr char FirstPercentNotZero[] = "The first percent must be 0 !";
inline constexpr char FirstDiameterNotPositive[] = "The diameter for 0% must be greater than 0 !";
inline constexpr char LastPercentNot100[] = "The last percent must be 100 !";
inline constexpr char PorosityNotBelowOne[] = "Porosity must be less than 1 !";

// formRow 0..20; the message counts rows from 1.
inline std::string PercentNotANumber(int formRow) {
    return "The percent in row " + std::to_string(formRow + 1) + " is not a number !";
}
inline std::string PercentTooLarge(int formRow) {
    return "The percent in row " + std::to_string(formRow + 1) + " is too large !";
}
inline constexpr char PorosityNotANumber[] = "The porosity is not a number !";
inline constexpr char PorosityTooLarge[] = "The porosity is too large !";
inline constexpr char PorosityNegative[] = "Porosity must not be negative !";
inline constexpr char HazenNotANumber[] = "The Hazen compaction factor is not a number !";
inline constexpr char HazenTooLarge[] = "The Hazen compaction factor is too large !";
inline constexpr char UmaNotANumber[] = "The Uma compaction factor is not a number !";
inline constexpr char UmaTooLarge[] = "The Uma compaction factor is too large !";
// A shown value would not be finite, or a diameter text is beyond a double.
inline constexpr char ResultsOutOfRange[] = "The input gives results out of range !";

} // namespace Kolvaro::CalcMessages
