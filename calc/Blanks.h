#pragma once
// The blanks that every reading of a text skips around numbers, cells, lines and field texts:
// space, tab, carriage return and line feed. One set, so that a text trimmed in one place is
// trimmed alike in every other.

#include <string_view>

namespace Kolvaro {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without the blanks at its ends.
constexpr std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace Kolvaro
