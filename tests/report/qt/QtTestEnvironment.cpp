#include <QApplication>

#include "tests/support/QtTestEnvironment.h"

namespace {
// The one QApplication of the report's Qt tests.
const auto* const Environment = Kolvaro::Testing::RegisterQtTestEnvironment<QApplication>();
} // namespace
