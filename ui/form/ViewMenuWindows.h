#pragma once
// What the main window asks of the View menu's windows (the grain-size curve, the summary and
// all methods), which show the results of the last successful Calculate.

namespace Kolvaro {

class ViewMenuWindows {
public:
    virtual ~ViewMenuWindows() = default;

    virtual void ShowCurve() = 0;
    virtual void ShowSummary() = 0;
    virtual void ShowAllMethods() = 0;
    // A successful run has just written new results on the panel: open windows show them.
    virtual void ResultsChanged() = 0;
    // A text or a box that the summary page shows (the sample block, the logo) changed while
    // the results stand: an open summary draws its page again.
    virtual void ReportTextsChanged() = 0;
    // The results are hidden (an edit of a calculation input): the windows are hidden too.
    virtual void HideViewMenuWindows() = 0;
};

} // namespace Kolvaro
