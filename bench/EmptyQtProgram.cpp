// The floor under a kolvaro-calc run: a program that links the Qt modules kolvaro-calc links
// (Core and Gui) and does nothing, so that its time is the loading of those libraries.

#include <QColor>
#include <QtGlobal>

int main() {
    // One call into each module keeps them linked whatever the linker's defaults.
    return qVersion() != nullptr && QColor(Qt::white).isValid() ? 0 : 1;
}
