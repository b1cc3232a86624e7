#pragma once
// UTF-8 validity, as a sample file needs it.

#include <cstddef>
#include <string_view>

namespace Kolvaro {

// The length of the valid UTF-8 sequence at the start of text (1 for an ASCII byte), or 0
// when it is not one (overlong forms, surrogates and code points above U+10FFFF are invalid).
std::size_t Utf8SequenceLength(std::string_view text);

} // namespace Kolvaro
