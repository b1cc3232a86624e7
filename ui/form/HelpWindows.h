#pragma once
// What the main window asks of the information windows (the Help menu's five windows).

namespace Kolvaro {

class HelpWindows {
public:
    virtual ~HelpWindows() = default;

    virtual void ShowBackground() = 0;
    virtual void ShowInstructions() = 0;
    virtual void ShowAppendix() = 0;
    virtual void ShowDisclaimer() = 0;
    virtual void ShowAbout() = 0;
    // Hides Background, Instruct, Disclaimer and About, in that order; Appendix stays.
    virtual void HideInformationWindows() = 0;
};

} // namespace Kolvaro
