#pragma once
// Which calls from the accessibility bus (AT-SPI) Qt 6.4's adaptor may be given, and the D-Bus
// error that answers the others.
//
// The adaptor reads a call's arguments by position without counting them: a Properties.Get
// with one argument, or a GetChildAtIndex with none, reads past the end of the argument list
// and ends the program. It also treats every Properties call as "Get"/"Set" + the property
// name, so Get("org.a11y.atspi.Component", "Contains") runs the method Contains, which reads
// three arguments. A call passes here only when it has exactly the arguments that its handler
// reads: a Properties call names a property that the interface has, with the D-Bus types of
// the standard interface; a method call has the AT-SPI signature.

#include <optional>
#include <string>
#include <string_view>

namespace Kolvaro {

inline constexpr std::string_view PropertiesInterfaceName = "org.freedesktop.DBus.Properties";

// A call as far as the check needs it.
struct AtSpiCall {
    std::string_view Interface; // the message's: "org.a11y.atspi.Text", PropertiesInterfaceName
    std::string_view Member;    // "GetText", "Get", "GetAll", "Set"
    std::string_view Signature; // its arguments' D-Bus signature: "ii", "ss", "ssv"
    // Properties calls: the first two arguments (interface and property name) when they are
    // strings; Set: the D-Bus signature of the variant's value ("i", "d").
    std::string_view PropertyInterface;
    std::string_view PropertyName;
    std::string_view ValueSignature;
};

struct AtSpiRefusal {
    std::string ErrorName; // "org.freedesktop.DBus.Error.InvalidArgs"
    std::string Message;
};

// Nothing when the adaptor may handle the call; otherwise the error to answer it with.
// Method calls that the adaptor reads no arguments for, and calls of other interfaces, pass.
std::optional<AtSpiRefusal> CheckAtSpiCall(const AtSpiCall& call);

// The AT-SPI interface that a call reads from: PropertyInterface for Properties calls, the
// message's interface otherwise.
std::string_view AddressedInterface(const AtSpiCall& call);

} // namespace Kolvaro
