#include "import/qt/XlsxSheetXml.h"

#include <charconv>
#include <optional>

#include "import/qt/XmlReading.h"

namespace Kolvaro {
namespace {

struct PendingCell {
    CellPosition Position;
    QString Type; // the "t" attribute: s, inlineStr, str, b, e, n, d
    bool ShownAsPercent = false;
    std::string Value;
    std::string InlineText;
    bool HasValue = false;
    bool HasFormula = false;
};

std::optional<std::size_t> ReadIndex(std::string_view text) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return index;
}

// The text of the element the reader stands on, every nested <t> joined, phonetic runs left
// out; the reader ends on its end element.
std::string RunsText(QXmlStreamReader& reader) {
    std::string text;
    int depth = 1;
    bool inText = false;
    int phonetic = 0;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() == u"rPh") {
                ++phonetic;
            }
            inText = reader.name() == u"t";
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (reader.name() == u"rPh") {
                --phonetic;
            }
            inText = false;
        } else if (token == QXmlStreamReader::Characters && inText && phonetic == 0) {
            text += Utf8(reader.text());
        }
    }
    return text;
}

} // namespace

SheetCells ReadXlsxSheetXml(std::string_view xml, const std::vector<std::string>& sharedStrings,
                            const std::string& sheetName, const std::vector<bool>& percentStyles) {
    SheetCells sheet;
    sheet.Name = sheetName;
    QXmlStreamReader reader(BytesView(xml));
    int row = -1;
    int nextColumn = 0;
    std::optional<PendingCell> cell;
    const auto fail = [&](const std::string& message) {
        sheet.Cells.clear();
        sheet.Merged.clear();
        sheet.Error = sheetName + ": " + message;
        return sheet;
    };
    const auto finish = [&](PendingCell& pending) -> std::string {
        SheetCell value;
        if (pending.Type == u"s") {
            const std::optional<std::size_t> index = ReadIndex(pending.Value);
            if (!index || *index >= sharedStrings.size()) {
                return CellReference(pending.Position) + ": shared string \"" + pending.Value +
                       "\" is missing";
            }
            value.Text = sharedStrings[*index];
        } else if (pending.Type == u"inlineStr") {
            value.Text = pending.InlineText;
        } else if (pending.Type == u"b") {
            value.Text = pending.Value == "1" ? "TRUE" : "FALSE";
        } else if (pending.Type == u"str" || pending.Type == u"e" || pending.Type == u"d") {
            value.Text = pending.Value;
        } else if (pending.HasValue) {
            value.Type = SheetCell::Kind::Number;
            value.Text = pending.Value;
            value.ShownAsPercent = pending.ShownAsPercent;
        } else if (pending.HasFormula) {
            value.Type = SheetCell::Kind::FormulaWithoutValue;
        } else {
            return {};
        }
        if (pending.HasFormula && !pending.HasValue && pending.Type != u"inlineStr") {
            value.Type = SheetCell::Kind::FormulaWithoutValue;
        }
        if (!sheet.Put(pending.Position, std::move(value))) {
            return sheet.Error;
        }
        return {};
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == u"row") {
                const QStringView r = AttributeValue(attributes, u"r");
                if (r.isEmpty()) {
                    ++row;
                } else {
                    const std::optional<std::size_t> number = ReadIndex(Utf8(r));
                    if (!number || *number < 1 || *number > std::size_t(MaxSheetRows)) {
                        return fail("row number \"" + Utf8(r) + "\" is not one");
                    }
                    row = static_cast<int>(*number) - 1;
                }
                nextColumn = 0;
            } else if (name == u"c") {
                PendingCell pending;
                const QStringView r = AttributeValue(attributes, u"r");
                if (r.isEmpty()) {
                    if (row < 0 || nextColumn >= MaxSheetColumns) {
                        return fail("a cell without its reference outside a row");
                    }
                    pending.Position = {row, nextColumn};
                } else {
                    const std::optional<CellPosition> position = ReadCellReference(Utf8(r));
                    if (!position) {
                        return fail("cell reference \"" + Utf8(r) + "\" is not one");
                    }
                    pending.Position = *position;
                    row = position->Row;
                }
                pending.Type = AttributeValue(attributes, u"t").toString();
                const std::optional<std::size_t> style =
                    ReadIndex(Utf8(AttributeValue(attributes, u"s")));
                pending.ShownAsPercent =
                    style && *style < percentStyles.size() && percentStyles[*style];
                nextColumn = pending.Position.Column + 1;
                cell = std::move(pending);
            } else if (cell && name == u"v") {
                cell->Value = Utf8(reader.readElementText());
                cell->HasValue = true;
            } else if (cell && name == u"f") {
                cell->HasFormula = true;
            } else if (cell && name == u"is") {
                cell->InlineText = RunsText(reader);
            } else if (name == u"mergeCell") {
                const std::string ref = Utf8(AttributeValue(attributes, u"ref"));
                const std::size_t colon = ref.find(':');
                const std::optional<CellPosition> first = ReadCellReference(ref.substr(0, colon));
                const std::optional<CellPosition> last =
                    colon == std::string::npos ? first : ReadCellReference(ref.substr(colon + 1));
                if (!first || !last) {
                    return fail("merged range \"" + ref + "\" is not one");
                }
                if (sheet.Merged.size() >= MaxMergedRanges) {
                    return fail("more than " + std::to_string(MaxMergedRanges) + " merged ranges");
                }
                sheet.Merged.push_back({*first, *last});
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"c" && cell) {
            const std::string message = finish(*cell);
            cell.reset();
            if (!message.empty()) {
                return fail(message);
            }
        }
    }
    if (reader.hasError()) {
        return fail(BrokenXml("the sheet", reader));
    }
    return sheet;
}

} // namespace Kolvaro
