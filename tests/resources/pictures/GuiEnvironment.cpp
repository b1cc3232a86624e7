// One QGuiApplication for every test of the pictures: laying out a sheet measures its fonts.
// A sheet that cannot be read whole stops the program.

#include <QGuiApplication>

#include "tests/support/FailOnBrokenSheets.h"
#include "tests/support/QtTestEnvironment.h"

namespace {
const auto* const Environment = Kolvaro::Testing::RegisterQtTestEnvironment<QGuiApplication>();
const bool StrictSheets = (Kolvaro::Testing::FailOnBrokenSheets(), true);
} // namespace
