#include "import/Ags4Text.h"

#include <algorithm>
#include <cstddef>

#include "samplefile/Utf8.h"

namespace Kolvaro {
namespace {

struct Fields {
    std::vector<std::string> Values;
    std::string Error;
};

// The fields of one line: each in double quotes with "" for a quote; a field without quotes
// is taken as it stands, blanks at its ends dropped.
Fields SplitLine(std::string_view line) {
    Fields fields;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        std::string value;
        if (i < line.size() && line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        value += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += line[i++];
            }
            if (!closed) {
                fields.Error = "a quoted field does not close";
                return fields;
            }
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
                ++i;
            }
            if (i < line.size() && line[i] != ',') {
                fields.Error = "text after the closing quote of field " +
                               std::to_string(fields.Values.size() + 1);
                return fields;
            }
        } else {
            const std::size_t end = std::min(line.find(',', i), line.size());
            std::string_view plain = line.substr(i, end - i);
            while (!plain.empty() && (plain.back() == ' ' || plain.back() == '\t')) {
                plain.remove_suffix(1);
            }
            value = plain;
            i = end;
        }
        fields.Values.push_back(std::move(value));
        if (i >= line.size()) {
            return fields;
        }
        ++i; // the comma
    }
}

std::string CheckText(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\0') {
            return "line " + std::to_string(line) + ": not a text file (NUL byte)";
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            return "line " + std::to_string(line) + ": not a text file (invalid UTF-8)";
        }
        line += text[i] == '\n' ? 1 : 0;
        i += length;
    }
    return {};
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

std::optional<std::size_t> Ags4Group::Column(std::string_view heading) const {
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        if (Headings[i] == heading) {
            return i;
        }
    }
    return std::nullopt;
}

std::string_view Ags4Group::Field(const Ags4Record& record, std::string_view heading) const {
    const std::optional<std::size_t> column = Column(heading);
    if (!column || *column >= record.Fields.size()) {
        return {};
    }
    return record.Fields[*column];
}

const Ags4Group* Ags4File::Group(std::string_view name) const {
    for (const Ags4Group& group : Groups) {
        if (group.Name == name) {
            return &group;
        }
    }
    return nullptr;
}

Ags4File ParseAgs4(std::string_view text) {
    Ags4File file;
    file.Error = CheckText(text);
    if (!file.Error.empty()) {
        return file;
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Ags4Group* group = nullptr;
    std::vector<std::string>* lastRow = nullptr; // the row a "<CONT>" row continues
    int lineNumber = 0;
    const auto fail = [&](int line, const std::string& message) {
        file.Error = "line " + std::to_string(line) + ": " + message;
        file.Groups.clear();
        return file;
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (IsBlankLine(line)) {
            lastRow = nullptr;
            continue;
        }
        Fields fields = SplitLine(line);
        if (!fields.Error.empty()) {
            return fail(lineNumber, fields.Error);
        }
        std::vector<std::string>& values = fields.Values;
        const std::string kind = values.front();
        values.erase(values.begin());
        if (kind == "GROUP") {
            if (values.empty() || values.front().empty()) {
                return fail(lineNumber, "a GROUP row without a group name");
            }
            if (file.Group(values.front()) != nullptr) {
                return fail(lineNumber, "group " + values.front() + " is named a second time");
            }
            file.Groups.push_back({});
            group = &file.Groups.back();
            group->Name = values.front();
            group->Line = lineNumber;
            lastRow = nullptr;
            continue;
        }
        if (kind == "<CONT>") {
            if (lastRow == nullptr) {
                return fail(lineNumber, "a <CONT> row continues no row");
            }
            if (values.size() > lastRow->size()) {
                return fail(lineNumber, "a <CONT> row with " + std::to_string(values.size()) +
                                            " fields continues a row of " +
                                            std::to_string(lastRow->size()));
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                (*lastRow)[i] += values[i];
            }
            continue;
        }
        if (kind != "HEADING" && kind != "UNIT" && kind != "TYPE" && kind != "DATA") {
            return fail(lineNumber, "\"" + kind +
                                        "\" is not a row type (GROUP, HEADING, UNIT, TYPE, "
                                        "DATA or <CONT>)");
        }
        if (group == nullptr) {
            return fail(lineNumber, "a " + kind + " row before the first GROUP row");
        }
        if (kind == "HEADING") {
            if (!group->Headings.empty()) {
                return fail(lineNumber, "group " + group->Name + " has a second HEADING row");
            }
            group->Headings = std::move(values);
            group->HeadingLine = lineNumber;
            lastRow = &group->Headings;
            continue;
        }
        if (group->Headings.empty()) {
            return fail(lineNumber,
                        "a " + kind + " row before the HEADING row of group " + group->Name);
        }
        if (values.size() != group->Headings.size()) {
            return fail(lineNumber, std::to_string(values.size()) + " fields where group " +
                                        group->Name + " has " +
                                        std::to_string(group->Headings.size()) + " headings");
        }
        if (kind == "UNIT") {
            group->Units = std::move(values);
            group->UnitLine = lineNumber;
            lastRow = &group->Units;
        } else if (kind == "TYPE") {
            group->Types = std::move(values);
            lastRow = &group->Types;
        } else {
            group->Records.push_back({std::move(values), lineNumber});
            lastRow = &group->Records.back().Fields;
        }
    }
    return file;
}

} // namespace Kolvaro
