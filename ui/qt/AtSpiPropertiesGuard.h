#pragma once
// Keeps calls from the accessibility bus (AT-SPI) that Qt 6.4 mishandles from crashing the
// program.
//
// Qt 6.4 serves the accessibility bus with an adaptor that reads each call's arguments by
// position without counting them, and treats every org.freedesktop.DBus.Properties call as
// "Get"/"Set" + the property name. A GetAll (one argument), a Get with one argument or none,
// or a method call with too few arguments makes it read past the end of the argument list
// and, in a release build, die in QVariant::toString().
//
// The guard stands in the adaptor's place on the bus: once Qt has registered its adaptor
// (seen from a QtDBus spy hook, which runs on the user-interface thread before Qt looks up the
// object a call is for), a filter takes its path and hands on each call that passes
// AtSpiCallCheck. A call with missing or wrong arguments, or naming a property or interface
// that the object does not have, gets a D-Bus error reply instead; a GetAll is answered from
// the same accessibility interfaces that Qt's Get answers from.

namespace Kolvaro {

// Call once, after the QApplication is made; later calls change nothing.
void InstallAtSpiPropertiesGuard();

} // namespace Kolvaro
