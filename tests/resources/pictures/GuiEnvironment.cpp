// One QGuiApplication for every test of the pictures: laying out a sheet measures its fonts.

#include <QGuiApplication>

#include "tests/support/QtTestEnvironment.h"

namespace {
const auto* const Environment = Kolvaro::Testing::RegisterQtTestEnvironment<QGuiApplication>();
} // namespace
