#include <gtest/gtest.h>

#include "calc/Water.h"
#include "calc/WaterTemperatureText.h"

namespace Kolvaro {
namespace {

using Status = TemperatureStatus;

constexpr char Expected[] =
    "the water temperature must be a number above 0 and at most 100 °C, not ";

TEST(WaterTemperatureText, Readings) {
    const struct {
        const char* Text;
        Status Expected;
        double Temperature;
    } rows[] = {
        {"20", Status::InRange, 20.0},         {" 12.5 ", Status::InRange, 12.5},
        {"+8", Status::InRange, 8.0},          {"1e1", Status::InRange, 10.0},
        {"100", Status::InRange, 100.0},       {"0.001", Status::InRange, 0.001},
        {"0", Status::NotAboveZero, 0.0},      {"-0", Status::NotAboveZero, 0.0},
        {"-5", Status::NotAboveZero, 0.0},     {"1e-400", Status::NotAboveZero, 0.0},
        {"-1e400", Status::NotAboveZero, 0.0}, {"100.001", Status::AboveHundred, 0.0},
        {"101", Status::AboveHundred, 0.0},    {"1e400", Status::AboveHundred, 0.0},
        {" 1e400", Status::AboveHundred, 0.0}, {"abc", Status::NotANumber, 0.0},
        {"20C", Status::NotANumber, 0.0},      {"12,5", Status::NotANumber, 0.0},
        {"nan", Status::NotANumber, 0.0},      {"inf", Status::NotANumber, 0.0},
        {" ", Status::NotANumber, 0.0},        {"", Status::Empty, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        const TemperatureReading reading = ReadWaterTemperature(row.Text);
        EXPECT_EQ(reading.Status, row.Expected);
        EXPECT_EQ(reading.Temperature, row.Temperature);
        EXPECT_EQ(reading.WaterAt().has_value(), row.Expected == Status::InRange);
        EXPECT_EQ(WaterTemperatureProblem(row.Text).empty(), row.Expected == Status::InRange);
    }
}

TEST(WaterTemperatureText, Messages) {
    const struct {
        const char* Text;
        std::string Message;
    } rows[] = {
        {"0", std::string(Expected) + "\"0\""},
        {"-5", std::string(Expected) + "\"-5\""},
        {"101", std::string(Expected) + "\"101\""},
        {"abc", std::string(Expected) + "\"abc\""},
        {"1e400", std::string(Expected) + "\"1e400\""},
        {"", std::string(Expected) + "an empty text"},
        {"20", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(WaterTemperatureProblem(row.Text), row.Message);
    }
}

TEST(WaterTemperatureText, Captions) {
    EXPECT_EQ(WaterCaption(Water()), "") << "the fixed water adds no line";
    EXPECT_EQ(WaterCaption(*Water::AtTemperature(20.0)), "Water at 20 °C, ν = 1.0034 mm²/s");
    EXPECT_EQ(WaterCaption(*Water::AtTemperature(12.5), ','), "Water at 12,5 °C, ν = 1,2178 mm²/s");
    EXPECT_EQ(WaterCaption(*Water::AtTemperature(100.0)), "Water at 100 °C, ν = 0.2938 mm²/s");
}

} // namespace
} // namespace Kolvaro
