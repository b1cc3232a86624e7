#include "samplefile/SampleFile.h"

#include <optional>
#include <vector>

#include "calc/NumberText.h"
#include "samplefile/QuotedText.h"
#include "samplefile/SampleFields.h"
#include "samplefile/Utf8.h"

namespace Kolvaro {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
bool IsDelimiter(char c) {
    return c == ',' || c == ';';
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

// Skips the separator at i: a run of blanks with at most one comma or semicolon in it.
std::size_t SkipSeparator(std::string_view line, std::size_t i) {
    while (i < line.size() && IsBlank(line[i])) {
        ++i;
    }
    if (i < line.size() && IsDelimiter(line[i])) {
        ++i;
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
    }
    return i;
}

// Fields of a trimmed, non-empty line. "0, 0.04" has two fields and "0,,0.04" has an empty
// middle one. A field that starts with a double quote is a quoted text, which may hold
// separators; a line whose quoted text does not read is split as plain text.
std::optional<std::vector<std::string>> SplitQuotedFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::size_t end = i;
        if (i < line.size() && line[i] == '"') {
            std::optional<std::string> text = ReadQuotedText(line.substr(i), end);
            if (!text) {
                return std::nullopt;
            }
            end += i;
            if (end < line.size() && !IsBlank(line[end]) && !IsDelimiter(line[end])) {
                return std::nullopt;
            }
            fields.push_back(std::move(*text));
        } else {
            while (end < line.size() && !IsBlank(line[end]) && !IsDelimiter(line[end])) {
                ++end;
            }
            fields.emplace_back(line.substr(i, end - i));
        }
        if (end == line.size()) {
            break;
        }
        i = SkipSeparator(line, end);
    }
    return fields;
}

std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    if (line.find('"') != std::string_view::npos) {
        if (std::optional<std::vector<std::string>> quoted = SplitQuotedFields(line)) {
            fields = std::move(*quoted);
        }
    }
    if (fields.empty()) {
        std::size_t start = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            if (!IsBlank(line[i]) && !IsDelimiter(line[i])) {
                ++i;
                continue;
            }
            fields.emplace_back(line.substr(start, i - start));
            i = SkipSeparator(line, i);
            start = i;
        }
        fields.emplace_back(line.substr(start));
    }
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

bool SameCaption(std::string_view text, std::string_view caption) {
    if (text.size() < caption.size()) {
        return false;
    }
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(caption[i])) {
            return false;
        }
    }
    return true;
}

// A comment line "# Caption: text" with one of the form's captions sets that field's text.
bool ReadFieldLine(std::string_view line, SampleRows& rows) {
    line.remove_prefix(1); // the '#'
    line = Trim(line);
    for (std::size_t index = 0; index < SampleFieldCaptions.size(); ++index) {
        const std::string_view caption = SampleFieldCaptions[index];
        if (!SameCaption(line, caption)) {
            continue;
        }
        const std::string_view value = Trim(line.substr(caption.size()));
        std::size_t end = 0;
        std::optional<std::string> quoted = ReadQuotedText(value, end);
        SampleFieldText(rows, index) =
            quoted && end == value.size() ? std::move(*quoted) : std::string(value);
        return true;
    }
    return false;
}

} // namespace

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
        if (line.empty()) {
            continue;
        }
        if (line.front() == '#') {
            if (firstContentLine) {
                ReadFieldLine(line, rows);
            }
            continue;
        }
        std::vector<std::string> fields = SplitFields(line);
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
        rows.Input.Percent[row] = std::move(fields[0]);
        if (fields.size() == 2) {
            rows.Input.Dia[row] = std::move(fields[1]);
        }
        ++rows.RowCount;
    }
    return rows;
}

} // namespace Kolvaro
