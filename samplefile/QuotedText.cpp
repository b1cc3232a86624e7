#include "samplefile/QuotedText.h"

#include "samplefile/Utf8.h"

namespace Kolvaro {
namespace {

bool IsUnprintableByte(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string QuoteText(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length > 1) {
            quoted.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (length == 0 || IsUnprintableByte(c)) {
            quoted += "\\x";
            quoted += Hex[c >> 4];
            quoted += Hex[c & 0xF];
        } else {
            quoted += static_cast<char>(c);
        }
    }
    quoted += '"';
    return quoted;
}

std::optional<std::string> ReadQuotedText(std::string_view text, std::size_t& end) {
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string result;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            end = i + 1;
            return result;
        }
        if (c != '\\') {
            result += c;
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '"':
        case '\\':
            result += text[i];
            break;
        case 't':
            result += '\t';
            break;
        case 'n':
            result += '\n';
            break;
        case 'r':
            result += '\r';
            break;
        case 'x': {
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            result += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool HoldsUnprintable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0 || (length == 1 && IsUnprintableByte(static_cast<unsigned char>(text[i]))))
            return true;
        i += length;
    }
    return false;
}

} // namespace Kolvaro
