#include "calc/MethodData.h"

namespace Kolvaro {

const std::array<MethodTexts, MethodCount> MethodData = {{
    {.Name = "Hazen", .Applicability = "0.1 < de < 3, and n < 5"},
    {.Name = "Slichter", .Applicability = "0.01 < de < 5"},
    {.Name = "Terzaghi", .Applicability = "large-grain sands"},
    {.Name = "Beyer", .Applicability = "0.06 < de < 0.6, and 1 < n < 20"},
    {.Name = "Sauerbrei", .Applicability = "sand and sandy clay, and dia. < 0.5"},
    {.Name = "Kruger", .Applicability = "medium-grain sands, and n > 5"},
    {.Name = "Kozeny", .Applicability = "large-grain sands"},
    {.Name = "Zunker", .Applicability = "fine and medium-grain sands"},
    {.Name = "Uma", .Applicability = "sandy aquifers"},
    {.Name = "USBR", .Applicability = "medium-grain sands, and n < 5"},
}};

} // namespace Kolvaro
