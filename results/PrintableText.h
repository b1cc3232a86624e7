#pragma once
// Texts from outside the program (file names above all) as kolvaro-calc writes them to a
// terminal or a data file: a name never breaks a line, starts one of its own or sends the
// terminal an escape sequence.

#include <iosfwd>
#include <string>
#include <string_view>

namespace Kolvaro {

// The text with its control characters escaped: \n, \r and \t, other C0 controls (ESC as
// \x1b) and DEL as \xHH, the C1 controls and the Unicode line and paragraph separators as
// \uHHHH. Everything else is kept as it is, byte for byte.
std::string PrintableName(std::string_view name);

// One message line on standard error: "kolvaro-calc: " and the message, escaped as above.
void WriteErrorLine(std::ostream& err, std::string_view message);

} // namespace Kolvaro
