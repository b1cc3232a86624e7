#include "import/qt/OdsContentXml.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "import/qt/XmlReading.h"

namespace Kolvaro {
namespace {

// A repeat count of a row or column: at least 1, at most the largest sheet's size.
long RepeatCount(const QXmlStreamAttributes& attributes, QStringView name, long limit) {
    const std::string text = Utf8(AttributeValue(attributes, name));
    long count = 1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 1) {
        return 1;
    }
    return std::min(count, limit);
}

// The shown text of a <text:p>: its characters, <text:s text:c="n"/> as n blanks, tabs and
// line breaks, spans flattened; the reader ends on the paragraph's end element.
std::string ParagraphText(QXmlStreamReader& reader) {
    std::string text;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() == u"s") {
                text.append(static_cast<std::size_t>(RepeatCount(reader.attributes(), u"c", 1000)),
                            ' ');
            } else if (reader.name() == u"tab") {
                text += '\t';
            } else if (reader.name() == u"line-break") {
                text += '\n';
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            text += Utf8(reader.text());
        }
    }
    return text;
}

struct RowCell {
    int Column = 0;
    SheetCell Cell;
};

} // namespace

OdsSheets ReadOdsContentXml(std::string_view xml, const std::string& sheetName) {
    OdsSheets result;
    QXmlStreamReader reader(BytesView(xml));
    bool wanted = false; // inside the sheet asked for
    bool found = false;
    long row = 0;
    long column = 0;
    long rowRepeat = 1;
    std::vector<RowCell> rowCells;
    bool inCell = false;
    long cellRepeat = 1;
    SheetCell cell;
    bool cellHasValue = false;
    bool cellHasFormula = false;
    std::string cellText;
    bool cellHasText = false;
    const auto fail = [&](const std::string& message) {
        result.Sheet = SheetCells();
        result.Sheet.Name = sheetName;
        result.Error = message;
        return result;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == u"table") {
                std::string tableName = Utf8(AttributeValue(attributes, u"name"));
                if (tableName.empty()) { // as the spreadsheet programs name a new sheet
                    tableName = "Sheet" + std::to_string(result.Names.size() + 1);
                }
                result.Names.push_back(tableName);
                wanted = !found && (sheetName.empty() || tableName == sheetName);
                if (wanted) {
                    found = true;
                    result.Sheet.Name = tableName;
                    row = 0;
                }
            } else if (wanted && name == u"table-row") {
                rowRepeat = RepeatCount(attributes, u"number-rows-repeated", MaxSheetRows);
                column = 0;
                rowCells.clear();
            } else if (wanted && (name == u"table-cell" || name == u"covered-table-cell")) {
                inCell = true;
                cellRepeat = RepeatCount(attributes, u"number-columns-repeated", MaxSheetColumns);
                cell = SheetCell();
                cellText.clear();
                cellHasText = false;
                cellHasFormula = HasAttribute(attributes, u"formula");
                const QStringView type = AttributeValue(attributes, u"value-type");
                cellHasValue = !type.isEmpty();
                if (type == u"float" || type == u"percentage" || type == u"currency") {
                    cell.Type = SheetCell::Kind::Number;
                    cell.Text = Utf8(AttributeValue(attributes, u"value"));
                    cell.ShownAsPercent = type == u"percentage";
                }
                const long rowsSpanned =
                    RepeatCount(attributes, u"number-rows-spanned", MaxSheetRows);
                const long columnsSpanned =
                    RepeatCount(attributes, u"number-columns-spanned", MaxSheetColumns);
                if ((rowsSpanned > 1 || columnsSpanned > 1) && row < MaxSheetRows &&
                    column < MaxSheetColumns) {
                    if (result.Sheet.Merged.size() >= MaxMergedRanges) {
                        return fail(result.Sheet.Name + ": more than " +
                                    std::to_string(MaxMergedRanges) + " merged ranges");
                    }
                    const auto last = [](long first, long span, long limit) {
                        return static_cast<int>(std::min(first + span - 1, limit - 1));
                    };
                    result.Sheet.Merged.push_back(
                        {{static_cast<int>(row), static_cast<int>(column)},
                         {last(row, rowsSpanned, MaxSheetRows),
                          last(column, columnsSpanned, MaxSheetColumns)}});
                }
            } else if (wanted && inCell && name == u"p") {
                if (cellHasText) {
                    cellText += '\n';
                }
                cellText += ParagraphText(reader);
                cellHasText = true;
            }
        } else if (token == QXmlStreamReader::EndElement && wanted) {
            const QStringView name = reader.name();
            if (name == u"table-cell" || name == u"covered-table-cell") {
                inCell = false;
                if (cell.Type != SheetCell::Kind::Number) {
                    cell.Text = cellText;
                    if (cellHasFormula && !cellHasValue) {
                        cell.Type = SheetCell::Kind::FormulaWithoutValue;
                    }
                }
                const bool holds = cell.Type != SheetCell::Kind::Text || cellHasText;
                if (holds) {
                    if (column + cellRepeat > MaxSheetColumns) {
                        return fail(result.Sheet.Name + ": more than " +
                                    std::to_string(MaxSheetColumns) + " columns");
                    }
                    for (long i = 0; i < cellRepeat; ++i) {
                        if (rowCells.size() >= MaxSheetCells) {
                            return fail(result.Sheet.Name + ": more than " +
                                        std::to_string(MaxSheetCells) + " cells");
                        }
                        rowCells.push_back({static_cast<int>(column + i), cell});
                    }
                }
                column = std::min<long>(column + cellRepeat, MaxSheetColumns);
            } else if (name == u"table-row") {
                if (!rowCells.empty() && row + rowRepeat > MaxSheetRows) {
                    return fail(result.Sheet.Name + ": more than " + std::to_string(MaxSheetRows) +
                                " rows");
                }
                for (long i = 0; i < rowRepeat && !rowCells.empty(); ++i) {
                    for (const RowCell& rowCell : rowCells) {
                        if (!result.Sheet.Put({static_cast<int>(row + i), rowCell.Column},
                                              rowCell.Cell)) {
                            return fail(result.Sheet.Name + ": " + result.Sheet.Error);
                        }
                    }
                }
                row = std::min<long>(row + rowRepeat, MaxSheetRows);
            } else if (name == u"table") {
                wanted = false;
            }
        }
    }
    if (reader.hasError()) {
        return fail(BrokenXml("content.xml", reader));
    }
    if (!found) {
        return fail(sheetName.empty() ? "the file holds no sheet"
                                      : "the file has no sheet named \"" + sheetName + "\"");
    }
    return result;
}

} // namespace Kolvaro
