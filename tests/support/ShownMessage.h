#pragma once
// A message box as a test stand-in saw it.

#include <string>

namespace Kolvaro::Testing {

struct ShownMessage {
    std::string Text;
    std::string Title;
    int Style = 0; // the codes of MessageBoxCode (calc/CalcWindow.h)
};

} // namespace Kolvaro::Testing
