#include "QtTestEnvironment.h"

namespace {
// The one QApplication of the report's Qt tests.
const ::testing::Environment* const QtEnvironment =
    ::testing::AddGlobalTestEnvironment(new Kolvaro::Testing::QtTestEnvironment);
} // namespace
