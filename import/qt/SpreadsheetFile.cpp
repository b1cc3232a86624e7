#include "import/qt/SpreadsheetFile.h"

#include "import/SheetSamples.h"
#include "import/ZipArchive.h"
#include "import/qt/OdsContentXml.h"
#include "import/qt/XlsxSheetXml.h"
#include "import/qt/XlsxWorkbook.h"

namespace Kolvaro {
namespace {

SpreadsheetSheet Refused(std::string message) {
    SpreadsheetSheet result;
    result.Error = std::move(message);
    return result;
}

SpreadsheetSheet ReadXlsx(const std::string& path, const ZipMember& workbook,
                          const std::string& sheetName) {
    const ZipMember relations = ReadZipMember(path, "xl/_rels/workbook.xml.rels");
    if (!relations.Found || !relations.Error.empty()) {
        return Refused(relations.Error.empty() ? "the workbook's list of parts is missing"
                                               : relations.Error);
    }
    XlsxSheetParts parts = ReadXlsxSheetParts(workbook.Bytes, relations.Bytes);
    if (!parts.Error.empty()) {
        return Refused(parts.Error);
    }
    SpreadsheetSheet result;
    const XlsxSheetPart* chosen = nullptr;
    for (const XlsxSheetPart& part : parts.Sheets) {
        result.SheetNames.push_back(part.Name);
        if (chosen == nullptr && (sheetName.empty() || part.Name == sheetName)) {
            chosen = &part;
        }
    }
    if (chosen == nullptr) {
        result.Error = "the file has no sheet named \"" + sheetName + "\"";
        return result;
    }
    const ZipMember strings = ReadZipMember(path, "xl/sharedStrings.xml");
    if (!strings.Error.empty()) {
        return Refused(strings.Error);
    }
    XlsxSharedStrings shared;
    if (strings.Found) {
        shared = ReadXlsxSharedStrings(strings.Bytes);
        if (!shared.Error.empty()) {
            return Refused(shared.Error);
        }
    }
    const ZipMember stylesPart = ReadZipMember(path, "xl/styles.xml");
    if (!stylesPart.Error.empty()) {
        return Refused(stylesPart.Error);
    }
    XlsxStyles styles;
    if (stylesPart.Found) {
        styles = ReadXlsxStyles(stylesPart.Bytes);
        if (!styles.Error.empty()) {
            return Refused(styles.Error);
        }
    }
    const ZipMember sheet = ReadZipMember(path, chosen->Part);
    if (!sheet.Found || !sheet.Error.empty()) {
        return Refused(sheet.Error.empty() ? "the file of sheet " + chosen->Name + " is missing"
                                           : sheet.Error);
    }
    result.Sheet =
        ReadXlsxSheetXml(sheet.Bytes, shared.Strings, chosen->Name, styles.PercentStyles);
    result.Error = result.Sheet.Error;
    return result;
}

} // namespace

SpreadsheetSheet ReadSpreadsheetSheet(const std::string& path, const std::string& sheetName) {
    const ZipMember workbook = ReadZipMember(path, "xl/workbook.xml");
    if (!workbook.Error.empty()) {
        return Refused(workbook.Error);
    }
    if (workbook.Found) {
        return ReadXlsx(path, workbook, sheetName);
    }
    const ZipMember content = ReadZipMember(path, "content.xml");
    if (!content.Error.empty() || !content.Found) {
        return Refused(content.Error.empty() ? "not a spreadsheet file (neither .xlsx nor .ods)"
                                             : content.Error);
    }
    OdsSheets sheets = ReadOdsContentXml(content.Bytes, sheetName);
    SpreadsheetSheet result;
    result.SheetNames = std::move(sheets.Names);
    result.Sheet = std::move(sheets.Sheet);
    result.Error = std::move(sheets.Error);
    return result;
}

ImportedSamples ReadSpreadsheetSamples(const std::string& path, const std::string& sheetName,
                                       std::optional<double> panDiameter) {
    const SpreadsheetSheet sheet = ReadSpreadsheetSheet(path, sheetName);
    if (!sheet.Error.empty()) {
        ImportedSamples samples;
        samples.Error = sheet.Error;
        return samples;
    }
    return SamplesOfSheet(sheet.Sheet, panDiameter);
}

} // namespace Kolvaro
