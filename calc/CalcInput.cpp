#include "calc/CalcInput.h"

namespace Kolvaro {

std::string FocusField::Name() const {
    switch (Field) {
    case Kind::None:
        return {};
    case Kind::Percent:
        return "Percent(" + std::to_string(Index) + ")";
    case Kind::Dia:
        return "Dia(" + std::to_string(Index) + ")";
    case Kind::Porosity:
        return "Porosity";
    case Kind::CompactionHazen:
        return "CompactionHazen";
    case Kind::CompactionUma:
        return "CompactionUma";
    }
    return {};
}

} // namespace Kolvaro
