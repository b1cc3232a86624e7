// The View menu and what follows the results beyond the panel: the range verdicts on the
// applicability captions and the curve, summary and all-methods windows.

#include "ui/form/Form1.h"

#include "calc/RangeVerdict.h"
#include "ui/form/Form1View.h"
#include "ui/form/ViewMenuWindows.h"

namespace Kolvaro {

void Form1::ShowRangeVerdicts() {
    const std::array<RangeVerdict, MethodCount>& verdicts = LastRun.Findings.Verdicts;
    for (int i = 1; i <= MethodCount; ++i) {
        ControlState& state = Controls[static_cast<std::size_t>(Control::MethodApp(i))];
        const std::string tip = verdicts[static_cast<std::size_t>(i - 1)].Text();
        if (state.ToolTip == tip)
            continue;
        state.ToolTip = tip;
        Changed(Control::MethodApp(i));
    }
    if (Results != nullptr)
        Results->ResultsChanged();
}

void Form1::ApplyViewMenu(bool resultsVisible) {
    if (!resultsVisible && Results != nullptr)
        Results->HideViewMenuWindows();
    if (ViewEnabled == resultsVisible)
        return;
    ViewEnabled = resultsVisible;
    if (View != nullptr)
        View->MenuViewEnabledChanged();
}

void Form1::ViewMenuClick(MenuItem item) {
    if (!ViewEnabled || Results == nullptr)
        return;
    if (item == MenuItem::Curve)
        Results->ShowCurve();
    else if (item == MenuItem::Summary)
        Results->ShowSummary();
    else if (item == MenuItem::AllMethods)
        Results->ShowAllMethods();
}

} // namespace Kolvaro
