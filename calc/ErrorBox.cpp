#include "calc/ErrorBox.h"

namespace Kolvaro {

void ShowErrorBox(CalcState& state, CalcWindow& window, const std::string& text) {
    state.MessageText = "\r\n\r\n" + text;
    const int answer = window.ShowMessageBox(state.MessageText, "ERROR",
                                             MessageBoxCode::OkOnly + MessageBoxCode::Exclamation);
    state.MessageAnswer = std::to_string(answer);
}

} // namespace Kolvaro
