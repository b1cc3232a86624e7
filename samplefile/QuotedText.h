#pragma once
// Texts in double quotes, for field texts and row cells that would not read back as they
// stand: blanks at the ends, separators, quotes, control characters, bytes that are not UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Kolvaro {

// The text in double quotes: \" for a quote, \\ for a backslash, \t \n \r, and \xHH (two
// upper-case hex digits) for every other control character, DEL and each byte that is not
// part of valid UTF-8. Every other character stands as it is.
std::string QuoteText(std::string_view text);

// Reads the quoted text at the start of text (which starts with '"'); end becomes the index
// just after its closing quote. Nothing when the quote does not close or an escape is not
// one of QuoteText's.
std::optional<std::string> ReadQuotedText(std::string_view text, std::size_t& end);

// True when text holds a control character, DEL or a byte that is not part of valid UTF-8:
// such a text is always written quoted.
bool HoldsUnprintable(std::string_view text);

} // namespace Kolvaro
