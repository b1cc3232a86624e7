#include "ui/information/qt/QtInformationWindows.h"

namespace Kolvaro {

QtInformationWindows::QtInformationWindows(QWidget* owner)
    : ModelObject(Screen), Adapter(ModelObject, owner) {}

} // namespace Kolvaro
