// Runs the widget tests with one QApplication, created in the environment's SetUp so that
// test discovery needs no display.
#include "QtTestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Kolvaro::Testing::QtApplicationEnvironment);
    return RUN_ALL_TESTS();
}
