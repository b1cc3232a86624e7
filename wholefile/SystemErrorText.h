#pragma once
// The system's text for an errno value, in plain English whatever the locale, as the
// program's own texts ("No space left on device").

#include <string>

namespace Kolvaro {

std::string SystemErrorText(int error);

} // namespace Kolvaro
