#include "results/PrintableText.h"

#include <ostream>

namespace Kolvaro {

std::string PrintableName(std::string_view name) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const auto next = [&](std::size_t ahead) {
            return i + ahead < name.size() ? static_cast<unsigned char>(name[i + ahead]) : 0;
        };
        unsigned codePoint = 0; // a control written in two or three UTF-8 bytes, else 0
        std::size_t length = 1;
        if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            codePoint = next(1);
            length = 2;
        } else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            codePoint = 0x2000u + next(2) - 0x80u;
            length = 3;
        }
        if (codePoint != 0) {
            shown += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += Hex[(codePoint >> shift) & 0xFu];
            i += length - 1;
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xFu];
        } else {
            shown += name[i];
        }
    }
    return shown;
}

void WriteErrorLine(std::ostream& err, std::string_view message) {
    err << "kolvaro-calc: " << PrintableName(message) << '\n';
}

} // namespace Kolvaro
