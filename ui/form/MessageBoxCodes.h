#pragma once
// The message-box codes of the save-changes question, beside the engine's (calc/CalcWindow.h).

namespace Kolvaro::MessageBoxCode {

inline constexpr int YesNoCancel = 3;
inline constexpr int AnswerCancel = 2;

} // namespace Kolvaro::MessageBoxCode
