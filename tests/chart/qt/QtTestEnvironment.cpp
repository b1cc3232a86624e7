#include <QGuiApplication>

#include "tests/support/QtTestEnvironment.h"

namespace {
// The one QGuiApplication of the chart's Qt tests: painting and fonts, no widgets.
const auto* const Environment = Kolvaro::Testing::RegisterQtTestEnvironment<QGuiApplication>();
} // namespace
