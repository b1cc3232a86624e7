#pragma once
// Message-box styles and answers, coded as the program's message boxes have always taken and
// given them: a style is the sum of a button set, an icon and a default button.

namespace Kolvaro::MessageBoxCode {

// Button sets.
inline constexpr int OkOnly = 0;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
// Icons.
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
// The second or the third button as the default one.
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;

// Answers.
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerCancel = 2;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

} // namespace Kolvaro::MessageBoxCode
