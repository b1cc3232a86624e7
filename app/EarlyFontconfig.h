#pragma once
// Loads fontconfig's configuration and its list of the installed fonts on a thread of its own
// while the QApplication connects to the display.
//
// Qt loads them (FcInit) when the first window needs a font: some 28 million instructions,
// several milliseconds, parsing the configuration files and reading the font cache, with the
// window waiting. Done here first, the work runs beside the display connection's round trips,
// and Qt's own FcInit finds it done and returns at once. Fontconfig sets its configuration up
// atomically, so a concurrent FcInit would also be safe; the program still waits for the
// thread before it makes its first window.

#include <thread>

namespace Kolvaro {

class EarlyFontconfig {
public:
    EarlyFontconfig(); // before the QApplication is made
    ~EarlyFontconfig();
    EarlyFontconfig(const EarlyFontconfig&) = delete;
    EarlyFontconfig& operator=(const EarlyFontconfig&) = delete;

    // Returns once the configuration is loaded (at once the second time).
    void Wait();

private:
    std::thread Loading;
};

} // namespace Kolvaro
