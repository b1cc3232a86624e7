// Which accessibility calls go on to Qt's adaptor, and the error that answers the others.

#include <gtest/gtest.h>

#include <string>

#include "ui/qt/AtSpiCallCheck.h"

namespace Kolvaro {
namespace {

constexpr std::string_view Properties = PropertiesInterfaceName;
constexpr std::string_view Accessible = "org.a11y.atspi.Accessible";
constexpr std::string_view Application = "org.a11y.atspi.Application";
const std::string Passes;
const std::string InvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";

TEST(AtSpiCallCheckTest, PassesWellFormedCallsAndNamesTheFaultOfTheOthers) {
    const struct {
        const char* Name;
        AtSpiCall Call;
        std::string Error;
    } rows[] = {
        {"Get of a property", {Properties, "Get", "ss", Accessible, "Name"}, Passes},
        {"Get without arguments", {Properties, "Get", ""}, InvalidArgs},
        {"Get with the interface only", {Properties, "Get", "s", Accessible}, InvalidArgs},
        {"Get with a number for the name", {Properties, "Get", "si", Accessible}, InvalidArgs},
        {"Get of a method's name",
         {Properties, "Get", "ss", "org.a11y.atspi.Component", "Contains"},
         "org.freedesktop.DBus.Error.UnknownProperty"},
        {"Get of a table's property",
         {Properties, "Get", "ss", "org.a11y.atspi.Table", "Caption"},
         Passes},
        {"Get in an unknown interface",
         {Properties, "Get", "ss", "org.example.None", "Name"},
         "org.freedesktop.DBus.Error.UnknownInterface"},
        {"GetAll of an interface", {Properties, "GetAll", "s", Accessible}, Passes},
        {"GetAll without arguments", {Properties, "GetAll", ""}, InvalidArgs},
        {"GetAll with two", {Properties, "GetAll", "ss", Accessible, "Name"}, InvalidArgs},
        {"Set of the application's Id", {Properties, "Set", "ssv", Application, "Id", "i"}, Passes},
        {"Set of the Id to a text",
         {Properties, "Set", "ssv", Application, "Id", "s"},
         InvalidArgs},
        {"Set without a variant", {Properties, "Set", "ssi", Application, "Id"}, InvalidArgs},
        {"Set without a value", {Properties, "Set", "ss", Application, "Id"}, InvalidArgs},
        {"Set of a value to a double",
         {Properties, "Set", "ssv", "org.a11y.atspi.Value", "CurrentValue", "d"},
         Passes},
        {"Set of a read-only property",
         {Properties, "Set", "ssv", Accessible, "Name", "s"},
         "org.freedesktop.DBus.Error.PropertyReadOnly"},
        {"another Properties member",
         {Properties, "Other", ""},
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"a method with its arguments", {"org.a11y.atspi.Text", "GetText", "ii"}, Passes},
        {"a method short of one", {"org.a11y.atspi.Text", "GetText", "i"}, InvalidArgs},
        {"a method with a text for a number",
         {"org.a11y.atspi.Action", "DoAction", "s"},
         InvalidArgs},
        {"a method without arguments", {Accessible, "GetChildren", ""}, Passes},
        {"another interface's method",
         {"org.freedesktop.DBus.Introspectable", "Introspect", ""},
         Passes},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::optional<AtSpiRefusal> refusal = CheckAtSpiCall(row.Call);
        EXPECT_EQ(refusal ? refusal->ErrorName : Passes, row.Error);
        if (refusal)
            EXPECT_FALSE(refusal->Message.empty());
    }
}

TEST(AtSpiCallCheckTest, ExplainsWhatTheArgumentsShouldHaveBeen) {
    const std::optional<AtSpiRefusal> refusal =
        CheckAtSpiCall({"org.a11y.atspi.Component", "Contains", "ii"});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Message, "Contains takes the arguments (iiu), not (ii)");
}

} // namespace
} // namespace Kolvaro
