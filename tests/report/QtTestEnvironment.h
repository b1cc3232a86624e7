#pragma once
// One QApplication for a test program, made in a GoogleTest environment so that test
// discovery runs without it.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace Kolvaro::Testing {

class QtTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kolvaro_report_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

} // namespace Kolvaro::Testing
