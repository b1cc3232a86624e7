// One QGuiApplication for every test of the pictures: laying out a sheet measures its fonts.

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kolvaro_pictures_tests";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { App.reset(); }

private:
    std::unique_ptr<QGuiApplication> App;
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
