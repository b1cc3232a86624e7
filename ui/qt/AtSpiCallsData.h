#pragma once
// The AT-SPI calls that Qt 6.4's accessibility adaptor answers from the arguments it reads:
// the properties of each interface, and the methods that take arguments, with their D-Bus
// signatures as the AT-SPI interfaces define them (at-spi2-core's xml/*.xml).

#include <span>
#include <string_view>

namespace Kolvaro {

inline constexpr std::string_view AtSpiAccessible = "org.a11y.atspi.Accessible";
inline constexpr std::string_view AtSpiApplication = "org.a11y.atspi.Application";
inline constexpr std::string_view AtSpiAction = "org.a11y.atspi.Action";
inline constexpr std::string_view AtSpiComponent = "org.a11y.atspi.Component";
inline constexpr std::string_view AtSpiEditableText = "org.a11y.atspi.EditableText";
inline constexpr std::string_view AtSpiText = "org.a11y.atspi.Text";
inline constexpr std::string_view AtSpiTable = "org.a11y.atspi.Table";
inline constexpr std::string_view AtSpiTableCell = "org.a11y.atspi.TableCell";
inline constexpr std::string_view AtSpiValue = "org.a11y.atspi.Value";

struct AtSpiProperty {
    std::string_view Interface;
    std::string_view Name;
    // Writable properties: the D-Bus types their value may have ("i" one type, "dinuqy" any
    // of these); empty for read-only ones.
    std::string_view ValueTypes;
};

struct AtSpiMethod {
    std::string_view Interface;
    std::string_view Name;
    std::string_view Signature;
};

std::span<const AtSpiProperty> AtSpiProperties();
std::span<const AtSpiMethod> AtSpiMethodsWithArguments();

} // namespace Kolvaro
