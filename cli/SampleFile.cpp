#include "cli/SampleFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "calc/NumberText.h"

namespace Kolvaro {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
bool IsDelimiter(char c) {
    return c == ',' || c == ';';
}

// The length of the valid UTF-8 sequence at the start of text, or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are invalid).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The 1-based line of the first byte that makes the text unusable, with the reason.
std::string CheckText(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\0') {
            return "not a text file (NUL byte on line " + std::to_string(line) + ")";
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            return "not a text file (invalid UTF-8 on line " + std::to_string(line) + ")";
        }
        line += text[i] == '\n' ? 1 : 0;
        i += length;
    }
    return {};
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Fields of a trimmed, non-empty line. A separator is a run of blanks with at most one comma
// or semicolon in it, so "0, 0.04" has two fields and "0,,0.04" has an empty middle one.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!IsBlank(line[i]) && !IsDelimiter(line[i])) {
            ++i;
            continue;
        }
        fields.push_back(line.substr(start, i - start));
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i < line.size() && IsDelimiter(line[i])) {
            ++i;
            while (i < line.size() && IsBlank(line[i])) {
                ++i;
            }
        }
        start = i;
    }
    fields.push_back(line.substr(start));
    // A trailing separator, as spreadsheets write, adds no field.
    while (fields.size() > 1 && fields.back().empty()) {
        fields.pop_back();
    }
    return fields;
}

// A header names its columns ("% Finer", "Percent"); a field that starts like a number is
// kept as a row even when it is a bad one, so the engine reports it instead of dropping it.
bool IsHeaderField(std::string_view field) {
    if (ParseWholeDecimal(field).has_value() || field.empty()) {
        return false;
    }
    const char first = field.front();
    const bool startsLikeNumber =
        (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.';
    return !startsLikeNumber;
}

} // namespace

SampleText ReadSampleText(const std::string& path) {
    SampleText result;
    const bool useStdin = path == "-";
    const int fd = useStdin ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.Error = std::string("cannot open file: ") + std::strerror(errno);
        return result;
    }
    // Read in chunks, so a small file costs no more than its size; one byte more than allowed
    // tells a file of exactly the limit from a bigger one.
    std::array<char, 64 * 1024> chunk;
    while (result.Text.size() <= MaxSampleFileBytes) {
        const std::size_t wanted =
            std::min(chunk.size(), MaxSampleFileBytes + 1 - result.Text.size());
        const ssize_t got = ::read(fd, chunk.data(), wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.Error = std::string("cannot read file: ") + std::strerror(errno);
            break;
        }
        if (got == 0) {
            break;
        }
        result.Text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (!useStdin) {
        ::close(fd);
    }
    if (result.Error.empty() && result.Text.size() > MaxSampleFileBytes) {
        result.Error = "file is larger than 1 MiB";
    }
    if (!result.Error.empty()) {
        result.Text.clear();
    }
    return result;
}

SampleRows ParseSampleText(std::string_view text) {
    SampleRows rows;
    rows.Error = CheckText(text);
    if (!rows.Error.empty()) {
        return rows;
    }
    if (text.starts_with("\xEF\xBB\xBF")) { // byte-order mark of editors and spreadsheets
        text.remove_prefix(3);
    }
    bool firstContentLine = true;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = SplitFields(line);
        const bool header = firstContentLine && IsHeaderField(fields.front());
        firstContentLine = false;
        if (header) {
            continue;
        }
        if (fields.size() > 2) {
            rows.Error = "line " + std::to_string(lineNumber) +
                         ": more than two fields (expected % Finer and Grain Dia. (mm))";
            return rows;
        }
        if (rows.RowCount == MaxSieveRows) {
            rows.Error = "too many rows: at most 21";
            return rows;
        }
        const auto row = static_cast<std::size_t>(rows.RowCount);
        rows.Input.Percent[row] = std::string(fields[0]);
        if (fields.size() == 2) {
            rows.Input.Dia[row] = std::string(fields[1]);
        }
        ++rows.RowCount;
    }
    return rows;
}

} // namespace Kolvaro
