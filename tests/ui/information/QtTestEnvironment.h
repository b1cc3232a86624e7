#pragma once
// Creates the QApplication for the widget tests once, before the first test runs, so that
// test discovery (which runs no test) needs no display.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace Kolvaro::Testing {

class QtApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kolvaro_information_tests";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { App.reset(); }

private:
    std::unique_ptr<QApplication> App;
};

} // namespace Kolvaro::Testing
