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

AtSpiCall Call(std::string_view interface, std::string_view member, std::string_view signature,
               std::string_view propertyInterface = {}, std::string_view propertyName = {},
               std::string_view valueSignature = {}) {
    return {interface, member, signature, propertyInterface, propertyName, valueSignature};
}

TEST(AtSpiCallCheckTest, PassesWellFormedCallsAndNamesTheFaultOfTheOthers) {
    const struct {
        const char* Name;
        AtSpiCall Call;
        std::string Error;
    } rows[] = {
        {"Get of a property", Call(Properties, "Get", "ss", Accessible, "Name"), Passes},
        {"Get without arguments", Call(Properties, "Get", ""), InvalidArgs},
        {"Get with the interface only", Call(Properties, "Get", "s", Accessible), InvalidArgs},
        {"Get with a number for the name", Call(Properties, "Get", "si", Accessible), InvalidArgs},
        {"Get of a method's name",
         Call(Properties, "Get", "ss", "org.a11y.atspi.Component", "Contains"),
         "org.freedesktop.DBus.Error.UnknownProperty"},
        {"Get of a table's property",
         Call(Properties, "Get", "ss", "org.a11y.atspi.Table", "Caption"), Passes},
        {"Get in an unknown interface", Call(Properties, "Get", "ss", "org.example.None", "Name"),
         "org.freedesktop.DBus.Error.UnknownInterface"},
        {"GetAll of an interface", Call(Properties, "GetAll", "s", Accessible), Passes},
        {"GetAll without arguments", Call(Properties, "GetAll", ""), InvalidArgs},
        {"GetAll with two", Call(Properties, "GetAll", "ss", Accessible, "Name"), InvalidArgs},
        {"Set of the application's Id", Call(Properties, "Set", "ssv", Application, "Id", "i"),
         Passes},
        {"Set of the Id to a text", Call(Properties, "Set", "ssv", Application, "Id", "s"),
         InvalidArgs},
        {"Set without a variant", Call(Properties, "Set", "ssi", Application, "Id"), InvalidArgs},
        {"Set without a value", Call(Properties, "Set", "ss", Application, "Id"), InvalidArgs},
        {"Set of a value to a double",
         Call(Properties, "Set", "ssv", "org.a11y.atspi.Value", "CurrentValue", "d"), Passes},
        {"Set of a read-only property", Call(Properties, "Set", "ssv", Accessible, "Name", "s"),
         "org.freedesktop.DBus.Error.PropertyReadOnly"},
        {"another Properties member", Call(Properties, "Other", ""),
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"a method with its arguments", Call("org.a11y.atspi.Text", "GetText", "ii"), Passes},
        {"a method short of one", Call("org.a11y.atspi.Text", "GetText", "i"), InvalidArgs},
        {"a method with a text for a number", Call("org.a11y.atspi.Action", "DoAction", "s"),
         InvalidArgs},
        {"a method without arguments", Call(Accessible, "GetChildren", ""), Passes},
        {"another interface's method",
         Call("org.freedesktop.DBus.Introspectable", "Introspect", ""), Passes},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::optional<AtSpiRefusal> refusal = CheckAtSpiCall(row.Call);
        EXPECT_EQ(refusal ? refusal->ErrorName : Passes, row.Error);
        EXPECT_EQ(refusal && refusal->Message.empty(), false) << "a refusal says why";
    }
}

TEST(AtSpiCallCheckTest, ExplainsWhatTheArgumentsShouldHaveBeen) {
    const std::optional<AtSpiRefusal> refusal =
        CheckAtSpiCall(Call("org.a11y.atspi.Component", "Contains", "ii"));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Message, "Contains takes the arguments (iiu), not (ii)");
}

} // namespace
} // namespace Kolvaro
