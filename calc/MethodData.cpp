#include "calc/MethodData.h"

namespace Kolvaro {

const std::array<MethodTexts, MethodCount> MethodData = {{
    {"Hazen", "0.1 < de < 3, and n < 5"},
    {"Slichter", "0.01 < de < 5"},
    {"Terzaghi", "large-grain sands"},
    {"Beyer", "0.06 < de < 0.6, and 1 < n < 20"},
    {"Sauerbrei", "sand and sandy clay, and dia. < 0.5"},
    {"Kruger", "medium-grain sands, and n > 5"},
    {"Kozeny", "large-grain sands"},
    {"Zunker", "fine and medium-grain sands"},
    {"Uma", "sandy aquifers"},
    {"USBR", "medium-grain sands, and n < 5"},
}};

} // namespace Kolvaro
