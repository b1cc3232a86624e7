#include "import/qt/XlsxWorkbook.h"

#include <charconv>
#include <map>

#include "import/qt/XmlReading.h"

namespace Kolvaro {

XlsxSheetParts ReadXlsxSheetParts(std::string_view workbookXml, std::string_view relationsXml) {
    XlsxSheetParts parts;
    std::map<std::string, std::string> targets; // relation id -> member
    QXmlStreamReader relations(BytesView(relationsXml));
    while (!relations.atEnd()) {
        if (relations.readNext() == QXmlStreamReader::StartElement &&
            relations.name() == u"Relationship") {
            const QXmlStreamAttributes attributes = relations.attributes();
            std::string target = Utf8(AttributeValue(attributes, u"Target"));
            target = target.starts_with('/') ? target.substr(1) : "xl/" + target;
            targets[Utf8(AttributeValue(attributes, u"Id"))] = target;
        }
    }
    if (relations.hasError()) {
        parts.Error = BrokenXml("xl/_rels/workbook.xml.rels", relations);
        return parts;
    }
    QXmlStreamReader workbook(BytesView(workbookXml));
    while (!workbook.atEnd()) {
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == u"sheet") {
            const QXmlStreamAttributes attributes = workbook.attributes();
            std::string name = Utf8(AttributeValue(attributes, u"name"));
            if (name.empty()) { // as the spreadsheet programs name a new sheet
                name = "Sheet" + std::to_string(parts.Sheets.size() + 1);
            }
            const auto target = targets.find(Utf8(AttributeValue(attributes, u"id")));
            if (target == targets.end()) {
                parts.Error = "the workbook names no file for sheet " + name;
                return parts;
            }
            parts.Sheets.push_back({name, target->second});
        }
    }
    if (workbook.hasError()) {
        parts.Error = BrokenXml("xl/workbook.xml", workbook);
        parts.Sheets.clear();
    } else if (parts.Sheets.empty()) {
        parts.Error = "the workbook has no sheets";
    }
    return parts;
}

XlsxSharedStrings ReadXlsxSharedStrings(std::string_view xml) {
    XlsxSharedStrings strings;
    QXmlStreamReader reader(BytesView(xml));
    std::string* current = nullptr;
    int phonetic = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == u"si") {
                strings.Strings.emplace_back();
                current = &strings.Strings.back();
            } else if (reader.name() == u"rPh") {
                ++phonetic;
            } else if (reader.name() == u"t" && current != nullptr && phonetic == 0) {
                *current += Utf8(reader.readElementText());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (reader.name() == u"si") {
                current = nullptr;
            } else if (reader.name() == u"rPh") {
                --phonetic;
            }
        }
    }
    if (reader.hasError()) {
        strings.Error = BrokenXml("xl/sharedStrings.xml", reader);
        strings.Strings.clear();
    }
    return strings;
}

namespace {

// A "%" that the format shows as the percent sign multiplies the number by 100; one in
// quotes or after a backslash is a literal character.
bool FormatShowsPercent(std::string_view code) {
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && code[i] == '\\') {
            ++i;
        } else if (!quoted && code[i] == '%') {
            return true;
        }
    }
    return false;
}

int NumberAttribute(const QXmlStreamAttributes& attributes, QStringView name) {
    const std::string text = Utf8(AttributeValue(attributes, name));
    int value = -1;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

XlsxStyles ReadXlsxStyles(std::string_view xml) {
    XlsxStyles styles;
    std::map<int, bool> ownFormats; // numFmtId -> shows a percentage
    std::vector<int> cellFormats;   // numFmtId of each cell style
    QXmlStreamReader reader(BytesView(xml));
    bool inCellStyles = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == u"numFmt") {
                ownFormats[NumberAttribute(attributes, u"numFmtId")] =
                    FormatShowsPercent(Utf8(AttributeValue(attributes, u"formatCode")));
            } else if (reader.name() == u"cellXfs") {
                inCellStyles = true;
            } else if (inCellStyles && reader.name() == u"xf") {
                cellFormats.push_back(NumberAttribute(attributes, u"numFmtId"));
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"cellXfs") {
            inCellStyles = false;
        }
    }
    if (reader.hasError()) {
        styles.Error = BrokenXml("xl/styles.xml", reader);
        return styles;
    }
    for (int format : cellFormats) {
        const auto own = ownFormats.find(format);
        styles.PercentStyles.push_back(own != ownFormats.end() ? own->second
                                                               : format == 9 || format == 10);
    }
    return styles;
}

} // namespace Kolvaro
