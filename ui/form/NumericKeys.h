#pragma once
// The characters that the numeric fields (the sieve rows, the porosity and the compaction
// factors) take from the keyboard, and from a paste.

#include <string_view>

namespace Kolvaro {

inline constexpr int KeyBackspace = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyPoint = 46;

// Backspace, Tab, the decimal point and the digits pass; every other code is swallowed.
constexpr bool NumericKeyPasses(int code) {
    return code == KeyBackspace || code == KeyTab || code == KeyPoint ||
           (code >= '0' && code <= '9');
}

// A pasted text passes when each of its characters would pass as a typed one.
constexpr bool NumericTextPasses(std::string_view text) {
    for (char c : text)
        if (c == '\b' || c == '\t' || !NumericKeyPasses(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace Kolvaro
