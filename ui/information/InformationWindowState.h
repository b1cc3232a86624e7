#pragma once
// What the view-model holds of one information window; the adapter mirrors it.

namespace Kolvaro {

struct InformationWindowState {
    bool Exists = false;
    bool Visible = false;
    // Outer frame, twips on the screen; may be negative on a small screen.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    // Index, in tab order, of the button that holds the focus within the window.
    int FocusButton = 0;
    // Counts the requests to activate the window and bring it to the front.
    int Activations = 0;
};

} // namespace Kolvaro
