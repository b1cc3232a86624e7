#pragma once
// The information windows ready for use: the view-model, the screen it centres on and the
// Qt windows that mirror it. Create one after the QApplication, hand Help() to the main
// window, and keep it alive as long as the main window.

#include "twips/qt/QtScreenTwips.h"
#include "ui/information/InformationWindows.h"
#include "ui/information/qt/InformationWindowsAdapter.h"

class QWidget;

namespace Kolvaro {

class QtInformationWindows {
public:
    // owner: the main window, or nullptr for windows without an owner.
    explicit QtInformationWindows(QWidget* owner = nullptr);

    InformationWindows& Model() { return ModelObject; }
    HelpWindows& Help() { return ModelObject; }
    InformationWindowWidget* Window(InformationWindowId id) const { return Adapter.Window(id); }

private:
    QtScreenTwips Screen;
    InformationWindows ModelObject;
    InformationWindowsAdapter Adapter;
};

} // namespace Kolvaro
