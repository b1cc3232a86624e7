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
// The guard watches the calls that arrive from the bus (a QtDBus spy hook, which runs on the
// user-interface thread before Qt dispatches the call). A call with missing or wrong
// arguments, or naming a property that the interface does not have, gets a D-Bus error reply
// (AtSpiCallCheck); a GetAll on an accessible object is answered from the same accessibility
// interfaces that Qt's Get answers from. The guard then gives the call an empty interface and
// property name, so that Qt's own handling finds no handler and reads nothing out of bounds;
// Qt's late answer to the call is dropped by the bus, which has already had the reply.

namespace Kolvaro {

// Call once, after the QApplication is made; later calls change nothing.
void InstallAtSpiPropertiesGuard();

} // namespace Kolvaro
