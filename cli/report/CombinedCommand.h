#pragma once
// Two optional parts of kolvaro-calc as one: both add their options; the first whose options
// were given runs the samples.

#include <memory>

#include "cli/OptionalCommand.h"

namespace Kolvaro {

std::unique_ptr<OptionalCommand> CombineCommands(std::unique_ptr<OptionalCommand> first,
                                                 std::unique_ptr<OptionalCommand> second);

// kolvaro-calc --plot and --summary: the curve and the summary page per sample.
std::unique_ptr<OptionalCommand> MakeFigureCommand();

} // namespace Kolvaro
