#include "ui/qt/AtSpiCallCheck.h"

#include <algorithm>

#include "ui/qt/AtSpiCallsData.h"

namespace Kolvaro {

namespace {

const std::string InvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
const std::string UnknownInterface = "org.freedesktop.DBus.Error.UnknownInterface";
const std::string UnknownProperty = "org.freedesktop.DBus.Error.UnknownProperty";
const std::string UnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
const std::string PropertyReadOnly = "org.freedesktop.DBus.Error.PropertyReadOnly";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

AtSpiRefusal WrongArguments(const AtSpiCall& call, std::string_view expected) {
    return {InvalidArgs, std::string(call.Member) + " takes the arguments (" +
                             std::string(expected) + "), not (" + std::string(call.Signature) +
                             ")"};
}

bool KnownInterface(std::string_view name) {
    const auto properties = AtSpiProperties();
    return name == AtSpiComponent || name == AtSpiEditableText ||
           std::any_of(properties.begin(), properties.end(),
                       [&](const AtSpiProperty& p) { return p.Interface == name; });
}

const AtSpiProperty* FindProperty(std::string_view interface, std::string_view name) {
    for (const AtSpiProperty& property : AtSpiProperties())
        if (property.Interface == interface && property.Name == name)
            return &property;
    return nullptr;
}

std::optional<AtSpiRefusal> CheckPropertiesCall(const AtSpiCall& call) {
    if (call.Member == "GetAll") {
        if (call.Signature != "s")
            return WrongArguments(call, "s");
        return std::nullopt;
    }
    const bool set = call.Member == "Set";
    if (!set && call.Member != "Get") // the adaptor would read a property name all the same
        return AtSpiRefusal{UnknownMethod, "No method " + Quoted(call.Member) + " in " +
                                               std::string(PropertiesInterfaceName)};
    const std::string_view expected = set ? "ssv" : "ss";
    if (call.Signature != expected)
        return WrongArguments(call, expected);
    if (!KnownInterface(call.PropertyInterface))
        return AtSpiRefusal{UnknownInterface,
                            "No accessibility interface " + Quoted(call.PropertyInterface)};
    const AtSpiProperty* property = FindProperty(call.PropertyInterface, call.PropertyName);
    if (property == nullptr)
        return AtSpiRefusal{UnknownProperty, "No property " + Quoted(call.PropertyName) + " in " +
                                                 std::string(call.PropertyInterface)};
    if (!set)
        return std::nullopt;
    if (property->ValueTypes.empty())
        return AtSpiRefusal{PropertyReadOnly,
                            "The property " + Quoted(call.PropertyName) + " is read-only"};
    if (call.ValueSignature.size() != 1 ||
        property->ValueTypes.find(call.ValueSignature) == std::string_view::npos)
        return AtSpiRefusal{InvalidArgs, "The property " + Quoted(call.PropertyName) +
                                             " takes a value of type (" +
                                             std::string(property->ValueTypes.substr(0, 1)) +
                                             "), not (" + std::string(call.ValueSignature) + ")"};
    return std::nullopt;
}

} // namespace

std::optional<AtSpiRefusal> CheckAtSpiCall(const AtSpiCall& call) {
    if (call.Interface == PropertiesInterfaceName)
        return CheckPropertiesCall(call);
    for (const AtSpiMethod& method : AtSpiMethodsWithArguments())
        if (method.Interface == call.Interface && method.Name == call.Member)
            return call.Signature == method.Signature
                       ? std::nullopt
                       : std::optional(WrongArguments(call, method.Signature));
    return std::nullopt;
}

std::string_view AddressedInterface(const AtSpiCall& call) {
    return call.Interface == PropertiesInterfaceName ? call.PropertyInterface : call.Interface;
}

} // namespace Kolvaro
