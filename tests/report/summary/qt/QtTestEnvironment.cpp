#include <QGuiApplication>

#include "tests/support/QtTestEnvironment.h"

namespace {
// The one QGuiApplication of the summary's Qt tests.
const auto* const Environment = Kolvaro::Testing::RegisterQtTestEnvironment<QGuiApplication>();
} // namespace
