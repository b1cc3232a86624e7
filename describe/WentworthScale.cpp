// Looks a diameter up in the Wentworth grade scale.

#include "describe/WentworthScale.h"

namespace Kolvaro::WentworthScale {

const char* GradeOf(double diameter) {
    const char* name = Grades.front().Name;
    for (const Grade& grade : Grades)
        if (diameter >= grade.From)
            name = grade.Name;
    return name;
}

} // namespace Kolvaro::WentworthScale
