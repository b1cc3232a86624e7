// Looks a value up in a table of verbal classes.

#include "describe/FolkWardClasses.h"

namespace Kolvaro::FolkWardClasses {

const char* ClassOf(std::span<const VerbalClass> classes, double value) {
    const char* name = classes.front().Name;
    for (const VerbalClass& verbal : classes)
        if (value >= verbal.From)
            name = verbal.Name;
    return name;
}

} // namespace Kolvaro::FolkWardClasses
