// Runs the widget tests with one QApplication, created in the environment's SetUp so that
// test discovery needs no display.
#include <QApplication>

#include <gtest/gtest.h>

#include "tests/support/QtTestEnvironment.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Kolvaro::Testing::RegisterQtTestEnvironment<QApplication>();
    return RUN_ALL_TESTS();
}
