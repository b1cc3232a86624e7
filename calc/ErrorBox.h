#pragma once
// The error message box of the calculation run and the print command.

#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"

namespace Kolvaro {

// MessageText = CR LF CR LF + text; an exclamation icon, OK, title "ERROR"; MessageAnswer =
// the box's answer as decimal text.
void ShowErrorBox(CalcState& state, CalcWindow& window, const std::string& text);

} // namespace Kolvaro
