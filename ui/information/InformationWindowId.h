#pragma once
// The five information windows of the Help menu, by name.

namespace Kolvaro {

enum class InformationWindowId { Background, Instruct, Appendix, Disclaimer, About };

inline constexpr int InformationWindowCount = 5;

inline constexpr int IndexOf(InformationWindowId id) {
    return static_cast<int>(id);
}

} // namespace Kolvaro
