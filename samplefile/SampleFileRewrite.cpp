// A sample written back in the form of the file it was opened from: what the reader does not
// take in (comment lines, unknown field lines, blank lines, the header, the separator, decimal
// commas, the line ends, a byte-order mark, a table from the largest sieve down) stays as the
// file had it. Each way of writing is read back before it is taken; the first that gives the
// sample exactly wins, and the program's own form is the last resort.

#include "samplefile/SampleFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "calc/Blanks.h"
#include "calc/NumberText.h"
#include "samplefile/SampleFields.h"
#include "samplefile/SampleFileLines.h"
#include "samplefile/SieveTable.h"
#include "samplefile/SieveTableCells.h"

namespace Kolvaro {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

enum class LineKind { Comment, Field, Blank, Header, Row };

struct FileLine {
    std::string Text; // without its line end
    LineKind Kind = LineKind::Comment;
    std::size_t Field = 0; // for a field line
};

// What the opened file looked like, line by line.
struct FileForm {
    std::vector<FileLine> Lines;
    bool ByteOrderMark = false;
    std::string LineEnd = "\n";
    char Separator = ',';
    bool DecimalCommas = false;
    bool LargestFirst = false; // the rows were turned round when read
};

bool StartsLikeNumber(std::string_view cell) {
    const char first = cell.front();
    return (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.';
}

char SeparatorChar(CellSeparator separator) {
    switch (separator) {
    case CellSeparator::Tab:
        return '\t';
    case CellSeparator::Semicolon:
        return ';';
    case CellSeparator::Blanks:
        return ' ';
    case CellSeparator::Comma:
        break;
    }
    return ',';
}

FileForm ReadForm(std::string_view text, bool masses) {
    FileForm form;
    if (text.starts_with(ByteOrderMark)) {
        form.ByteOrderMark = true;
        text.remove_prefix(ByteOrderMark.size());
    }
    const std::vector<SieveTableLine> lines = LinesOf(text);
    if (!lines.empty() && lines.front().Text.ends_with('\r'))
        form.LineEnd = "\r\n";
    std::vector<SieveTableLine> tableLines;
    std::optional<CellSeparator> rowSeparator;
    std::optional<CellSeparator> headerSeparator;
    for (const SieveTableLine& line : lines) {
        std::string_view own = line.Text;
        if (own.ends_with('\r'))
            own.remove_suffix(1);
        FileLine entry{std::string(own)};
        const std::string_view trimmed = TrimBlanks(own);
        if (trimmed.empty()) {
            entry.Kind = LineKind::Blank;
        } else if (trimmed.starts_with('#')) {
            const std::optional<SampleFieldLine> field =
                tableLines.empty() ? ReadSampleFieldLine(trimmed, masses) : std::nullopt;
            entry.Kind = field ? LineKind::Field : LineKind::Comment;
            entry.Field = field ? field->Field : 0;
        } else {
            const CellSeparator separator = SeparatorOf(own);
            const std::vector<std::string> cells = SplitRow(own, separator, false);
            const auto first = std::find_if(cells.begin(), cells.end(),
                                            [](const std::string& c) { return !c.empty(); });
            const bool header =
                tableLines.empty() && first != cells.end() && !StartsLikeNumber(*first);
            entry.Kind = header ? LineKind::Header : LineKind::Row;
            if (header)
                headerSeparator = separator;
            else if (!rowSeparator)
                rowSeparator = separator;
            tableLines.push_back(line);
        }
        form.Lines.push_back(std::move(entry));
    }
    const std::optional<CellSeparator> separator = rowSeparator ? rowSeparator : headerSeparator;
    form.Separator = separator ? SeparatorChar(*separator) : ',';
    const SieveTable table = ReadSieveTable(tableLines);
    form.LargestFirst = table.Rows.size() >= 2 && table.Rows.front().Line > table.Rows.back().Line;
    if (form.Separator == ';' || form.Separator == '\t') {
        for (const SieveTableLine& line : tableLines)
            if (line.Text.find(',') != std::string_view::npos)
                form.DecimalCommas = true;
    }
    return form;
}

// How the rows are written: the file's header and order, either column first, or the form's
// own header in the file's separator.
struct RowPlan {
    bool OwnHeader = false;
    bool DiaFirst = false;
    bool KeepTable = false; // masses: the header and rows stay as the file has them
};

// The texts of the file's field lines: the sample's, then the pan's diameter (masses only).
using FieldTexts = std::array<std::string, SampleFileFieldCount + 1>;

FieldTexts FieldTextsOf(const Sample& sample, const std::string& panDiameter) {
    FieldTexts texts;
    for (std::size_t field = 0; field < SampleFileFieldCount; ++field)
        texts[field] = SampleFileFieldText(sample, field);
    texts[PanDiameterField] = panDiameter;
    return texts;
}

const char* FieldCaption(std::size_t field) {
    return field == PanDiameterField ? PanDiameterCaption : SampleFileFieldCaption(field);
}

std::string CellText(const std::string& text, const FileForm& form) {
    if (text.empty())
        return form.Separator == ' ' ? "\"\"" : "";
    std::string cell = RowCellText(text);
    if (form.DecimalCommas && ParseWholeDecimal(cell))
        std::replace(cell.begin(), cell.end(), '.', ',');
    return cell;
}

std::string RowText(const Sample& sample, int row, const FileForm& form, const RowPlan& plan) {
    const auto i = static_cast<std::size_t>(row);
    const std::string percent = CellText(sample.Input.Percent[i], form);
    const std::string dia = CellText(sample.Input.Dia[i], form);
    const std::string separator(1, form.Separator);
    if (sample.Input.Percent[i].empty() && sample.Input.Dia[i].empty())
        return form.Separator == ' ' ? "\"\" \"\"" : separator;
    return plan.DiaFirst ? dia + separator + percent : percent + separator + dia;
}

std::string FieldLine(const FieldTexts& fields, std::size_t field) {
    return std::string("# ") + FieldCaption(field) + " " + FieldLineText(fields[field]);
}

std::string Write(const Sample& sample, const FieldTexts& fields, const FileForm& form,
                  const RowPlan& plan) {
    int rowCount = 0;
    for (int row = 0; row < MaxSieveRows && !plan.KeepTable; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (!sample.Input.Percent[i].empty() || !sample.Input.Dia[i].empty())
            rowCount = row + 1;
    }
    std::vector<int> order(static_cast<std::size_t>(rowCount));
    for (int row = 0; row < rowCount; ++row)
        order[static_cast<std::size_t>(row)] = row;
    if (form.LargestFirst && !plan.OwnHeader)
        std::reverse(order.begin(), order.end());

    // A field line stays where the file had it, the last one of a field taking its text; a
    // field the file did not name comes after the file's last field line, or before its table.
    std::array<std::optional<std::size_t>, SampleFileFieldCount + 1> lastLine;
    std::optional<std::size_t> lastField;
    std::optional<std::size_t> tableStart;
    std::optional<std::size_t> lastTableLine;
    for (std::size_t i = 0; i < form.Lines.size(); ++i) {
        const FileLine& line = form.Lines[i];
        if (line.Kind == LineKind::Field) {
            lastLine[line.Field] = i;
            lastField = i;
        }
        if (line.Kind == LineKind::Header || line.Kind == LineKind::Row) {
            if (!tableStart)
                tableStart = i;
            lastTableLine = i;
        }
    }
    std::vector<std::string> lines;
    const auto newFields = [&] {
        for (std::size_t field = 0; field < fields.size(); ++field)
            if (!lastLine[field] && !fields[field].empty())
                lines.push_back(FieldLine(fields, field));
    };
    const auto header = [&] {
        lines.push_back(std::string("% Finer") + form.Separator + "Grain Dia. (mm)");
    };
    std::size_t nextRow = 0;
    const auto restOfRows = [&] {
        for (; nextRow < order.size(); ++nextRow)
            lines.push_back(RowText(sample, order[nextRow], form, plan));
    };
    bool headerWritten = false;
    if (!lastField && !tableStart)
        newFields();
    for (std::size_t i = 0; i < form.Lines.size(); ++i) {
        const FileLine& line = form.Lines[i];
        if (!lastField && tableStart == i)
            newFields();
        if (plan.OwnHeader && tableStart == i) {
            header();
            headerWritten = true;
        }
        switch (line.Kind) {
        case LineKind::Comment:
        case LineKind::Blank:
            lines.push_back(line.Text);
            break;
        case LineKind::Field: {
            const std::string& text = fields[line.Field];
            const std::optional<SampleFieldLine> read = ReadSampleFieldLine(line.Text, true);
            if (lastLine[line.Field] != i || (read && read->Text == text))
                lines.push_back(line.Text);
            else if (!text.empty())
                lines.push_back(FieldLine(fields, line.Field));
            break;
        }
        case LineKind::Header:
            if (!plan.OwnHeader)
                lines.push_back(line.Text);
            break;
        case LineKind::Row:
            if (plan.KeepTable)
                lines.push_back(line.Text);
            else if (nextRow < order.size())
                lines.push_back(RowText(sample, order[nextRow++], form, plan));
            break;
        }
        if (lastField == i)
            newFields();
        // The rows the file did not have follow its last row (or its header).
        if (lastTableLine == i)
            restOfRows();
    }
    if (!tableStart && !order.empty()) {
        if (plan.OwnHeader && !headerWritten)
            header();
        restOfRows();
    }
    std::string text = form.ByteOrderMark ? std::string(ByteOrderMark) : std::string();
    for (const std::string& line : lines)
        text += line + form.LineEnd;
    return text;
}

bool ReadsBackAs(const std::string& text, const Sample& sample) {
    const SampleRows read = ParseSampleText(text);
    return read.Error.empty() && static_cast<const Sample&>(read) == sample;
}

} // namespace

std::string FormatSampleTextLike(const Sample& sample, std::string_view original) {
    if (!ParseSampleText(original).Error.empty())
        return FormatSampleText(sample);
    const FileForm form = ReadForm(original, false);
    const FieldTexts fields = FieldTextsOf(sample, {});
    for (const RowPlan plan : {RowPlan{false, false}, RowPlan{false, true}, RowPlan{true, false}}) {
        std::string text = Write(sample, fields, form, plan);
        if (ReadsBackAs(text, sample))
            return text;
    }
    return FormatSampleText(sample);
}

std::string FormatMassesText(const Sample& sample, const SampleMasses& masses) {
    std::string text = "# Kolvaro sample\n";
    const FieldTexts fields = FieldTextsOf(sample, masses.PanDiameter);
    for (std::size_t field = 0; field < fields.size(); ++field)
        if (!fields[field].empty())
            text += FieldLine(fields, field) + "\n";
    text += "Sieve (mm),Retained (g)\n";
    for (const MassRetainedRow& row : masses.Rows)
        text += RowCellText(row.Sieve) + "," + RowCellText(row.Retained) + "\n";
    return text;
}

std::string FormatMassesTextLike(const Sample& sample, const SampleMasses& masses,
                                 std::string_view original) {
    const SampleRows read = ParseSampleText(original);
    if (read.Error.empty() && read.Masses) {
        SampleMasses same = *read.Masses;
        same.PanDiameter = masses.PanDiameter;
        if (same == masses) {
            const std::string text = Write(sample, FieldTextsOf(sample, masses.PanDiameter),
                                           ReadForm(original, true), RowPlan{false, false, true});
            Sample fields = sample;
            const SampleRows back = ParseSampleText(text);
            fields.Input = back.Input;
            if (back.Error.empty() && back.Masses == masses &&
                static_cast<const Sample&>(back) == fields)
                return text;
        }
    }
    return FormatMassesText(sample, masses);
}

} // namespace Kolvaro
