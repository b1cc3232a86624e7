#pragma once
// One Qt application object for a test program, made in a GoogleTest environment's SetUp so
// that test discovery (which runs no test) needs no display. App is QApplication for widget
// tests, QGuiApplication where painting and fonts are enough.

#include <gtest/gtest.h>

#include <memory>

namespace Kolvaro::Testing {

template <class App> class QtTestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kolvaro_tests";
        static char* argv[] = {name, nullptr};
        Application = std::make_unique<App>(argc, argv);
    }
    void TearDown() override { Application.reset(); }

private:
    std::unique_ptr<App> Application;
};

// Registers the environment; call once per test program, at namespace scope.
template <class App> const ::testing::Environment* RegisterQtTestEnvironment() {
    return ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<App>);
}

} // namespace Kolvaro::Testing
