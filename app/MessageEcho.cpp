#include "app/MessageEcho.h"

#include <cstdio>

namespace Kolvaro {

int MessageEcho::ShowMessageBox(const std::string& text, const std::string& title, int style) {
    if (Echoing) {
        // One line: the box's line breaks (CR LF) become blanks, those before the text go.
        std::string line;
        for (const char c : text) {
            if (c == '\r')
                continue;
            if (c == '\n') {
                if (!line.empty() && line.back() != ' ')
                    line += ' ';
                continue;
            }
            line += c;
        }
        std::fprintf(stderr, "kolvaro: %s\n", line.c_str());
        std::fflush(stderr);
    }
    return System.ShowMessageBox(text, title, style);
}

} // namespace Kolvaro
