#include "tests/ui/desktop/ScreenWindows.h"

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/ui/desktop/Subprocess.h"

namespace Kolvaro::Testing {
namespace {

std::string Hex(WindowId window) {
    std::ostringstream text;
    text << "0x" << std::hex << window;
    return text.str();
}

std::string RegexEscaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

int Field(const std::string& text, const std::string& name) {
    const std::regex pattern(RegexEscaped(name) + R"(\s*(-?\d+))");
    std::smatch match;
    return std::regex_search(text, match, pattern) ? std::stoi(match[1]) : 0;
}

// A short pause for the window manager and the program to take in a key or a click.
void Settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

} // namespace

std::vector<WindowId> VisibleWindows(const std::string& title) {
    const CommandResult found = RunCommand(
        {"xdotool", "search", "--onlyvisible", "--name", "^" + RegexEscaped(title) + "$"});
    std::vector<WindowId> windows;
    std::istringstream lines(found.Output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            windows.push_back(std::stoul(line));
    return windows;
}

ScreenRect ClientRect(WindowId window) {
    const std::string info = RunCommand({"xwininfo", "-id", Hex(window)}).Output;
    return {Field(info, "Absolute upper-left X:"), Field(info, "Absolute upper-left Y:"),
            Field(info, "Width:"), Field(info, "Height:")};
}

ScreenRect FrameRect(WindowId window) {
    ScreenRect rect = ClientRect(window);
    const std::string extents = PropertyText(window, "_NET_FRAME_EXTENTS");
    static const std::regex numbers(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))");
    std::smatch match;
    if (std::regex_search(extents, match, numbers)) {
        const int left = std::stoi(match[1]), right = std::stoi(match[2]);
        const int top = std::stoi(match[3]), bottom = std::stoi(match[4]);
        rect = {rect.Left - left, rect.Top - top, rect.Width + left + right,
                rect.Height + top + bottom};
    }
    return rect;
}

std::string PropertyText(WindowId window, const std::string& property) {
    return RunCommand({"xprop", "-id", Hex(window), property}).Output;
}

std::vector<std::string> AtomNames(WindowId window, const std::string& property) {
    const std::string text = PropertyText(window, property);
    std::vector<std::string> atoms;
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return atoms;
    static const std::regex atom(R"([A-Z_][A-Z0-9_]+)");
    const std::string values = text.substr(equals + 1);
    for (std::sregex_iterator it(values.begin(), values.end(), atom), end; it != end; ++it)
        atoms.push_back(it->str());
    return atoms;
}

WindowId ActiveWindow() {
    const std::string text = RunCommand({"xprop", "-root", "_NET_ACTIVE_WINDOW"}).Output;
    static const std::regex id(R"(0x[0-9a-fA-F]+)");
    std::smatch match;
    return std::regex_search(text, match, id) ? std::stoul(match.str(), nullptr, 16) : 0;
}

std::vector<WindowId> StackingOrder() {
    const std::string text = RunCommand({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).Output;
    static const std::regex id(R"(0x[0-9a-fA-F]+)");
    std::vector<WindowId> order;
    for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it)
        order.push_back(std::stoul(it->str(), nullptr, 16));
    return order;
}

void PressKeys(const std::string& keys) {
    RunCommand({"xdotool", "key", "--clearmodifiers", keys});
    Settle();
}

void TypeText(const std::string& text) {
    RunCommand({"xdotool", "type", "--delay", "30", text});
    Settle();
}

void ClickAt(int x, int y) {
    RunCommand({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    Settle();
}

void MoveWindow(WindowId window, int x, int y) {
    RunCommand(
        {"xdotool", "windowmove", std::to_string(window), std::to_string(x), std::to_string(y)});
    Settle();
}

void ResizeWindow(WindowId window, int width, int height) {
    RunCommand({"xdotool", "windowsize", std::to_string(window), std::to_string(width),
                std::to_string(height)});
    Settle();
}

void AskToMaximize(WindowId window) {
    RunCommand({"wmctrl", "-i", "-r", Hex(window), "-b", "add,maximized_vert,maximized_horz"});
    Settle();
}

void AskToClose(WindowId window) {
    RunCommand({"wmctrl", "-i", "-c", Hex(window)});
    Settle();
}

void SaveScreenshot(const std::string& pngPath) {
    RunCommand({"import", "-window", "root", pngPath}, 20);
}

} // namespace Kolvaro::Testing
