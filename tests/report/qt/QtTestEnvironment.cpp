#include <QApplication>

#include "tests/support/FailOnBrokenSheets.h"
#include "tests/support/QtTestEnvironment.h"

namespace {
// The one QApplication of the report's Qt tests; a sheet that cannot be read whole stops them.
const auto* const Environment = Kolvaro::Testing::RegisterQtTestEnvironment<QApplication>();
const bool StrictSheets = (Kolvaro::Testing::FailOnBrokenSheets(), true);
} // namespace
