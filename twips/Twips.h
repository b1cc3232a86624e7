#pragma once
// Window geometry in twips (1/1440 inch), the unit of every window position and size, and
// of the pictures' natural sizes.

namespace Kolvaro {

inline constexpr double TwipsPerInch = 1440.0;

struct TwipsSize {
    int Width = 0;  // twips
    int Height = 0; // twips
};

struct TwipsRect {
    int Left = 0;   // twips
    int Top = 0;    // twips
    int Width = 0;  // twips
    int Height = 0; // twips
};

} // namespace Kolvaro
