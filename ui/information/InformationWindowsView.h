#pragma once
// How the view-model tells its adapter that a window's state changed.

#include "ui/information/InformationWindowId.h"

namespace Kolvaro {

class InformationWindowsView {
public:
    virtual ~InformationWindowsView() = default;
    // The state of window id changed; the adapter brings the real window in line with it.
    virtual void InformationWindowChanged(InformationWindowId id) = 0;
};

} // namespace Kolvaro
