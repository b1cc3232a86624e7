#pragma once
// For test programs that draw the formula sheets: a sheet whose data file cannot be read
// whole stops the program at once, naming the sheet and the parser's message, instead of
// printing what was read before the fault.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "resources/pictures/Pictures.h"

namespace Kolvaro::Testing {

inline void FailOnBrokenSheets() {
    Formulas::SetBrokenSheetHandler([](int index, const std::string& error) {
        std::fprintf(stderr, "%s\n", Formulas::BrokenSheetText(index, error).c_str());
        std::abort();
    });
}

} // namespace Kolvaro::Testing
