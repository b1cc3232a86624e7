#pragma once
// Keeps a screen reader's "read all properties" call from crashing the program.
//
// Qt 6.4 serves the accessibility bus (AT-SPI) with an adaptor that treats every
// org.freedesktop.DBus.Properties call as "Get" + property name and reads the call's second
// argument without looking: GetAll has only one (the interface name), so Qt reads past the end
// of the argument list and, in a release build, dies in QVariant::toString(). Reading the
// properties one by one with Get works.
//
// The guard watches the calls that arrive from the bus (a QtDBus spy hook, which runs on the
// user-interface thread before Qt dispatches the call). It answers a GetAll on an accessible
// object itself, from the same accessibility interfaces that Qt's Get answers from, and then
// gives the call an empty second argument, so that Qt's own handling finds no property and
// reads nothing out of bounds. Qt's late answer to the call is dropped by the bus, which has
// already had the reply.

namespace Kolvaro {

// Call once, after the QApplication is made; later calls change nothing.
void InstallAtSpiPropertiesGuard();

} // namespace Kolvaro
