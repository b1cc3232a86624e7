#pragma once
// Small .xlsx and .ods files for the tests, written with libzip: two samples side by side
// under merged names, and the parts to build others from.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

namespace Kolvaro {

using Members = std::vector<std::pair<std::string, std::string>>; // name, bytes

// A zip archive at path holding members (libzip compresses them); returns path.
inline std::string WriteZipFile(const std::string& path, const Members& members) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(archive, nullptr);
    for (const auto& [member, bytes] : members) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(archive, member.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

inline const std::string MainNs =
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
inline const std::string RelNs =
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

inline std::string Workbook(const std::vector<std::string>& sheets) {
    std::string xml = "<?xml version=\"1.0\"?><workbook " + MainNs + " " + RelNs + "><sheets>";
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        xml += "<sheet name=\"" + sheets[i] + "\" sheetId=\"" + std::to_string(i + 1) +
               "\" r:id=\"rId" + std::to_string(i + 1) + "\"/>";
    }
    return xml + "</sheets></workbook>";
}

inline std::string Relations(std::size_t sheets) {
    std::string xml = "<?xml version=\"1.0\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::size_t i = 1; i <= sheets; ++i) {
        xml += "<Relationship Id=\"rId" + std::to_string(i) +
               "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
               "worksheet\" Target=\"worksheets/sheet" +
               std::to_string(i) + ".xml\"/>";
    }
    return xml + "</Relationships>";
}

inline std::string Worksheet(const std::string& rows, const std::string& after = "") {
    return "<?xml version=\"1.0\"?><worksheet " + MainNs + "><sheetData>" + rows + "</sheetData>" +
           after + "</worksheet>";
}

// Two samples side by side under merged names: shared strings (one in two rich-text runs
// with a phonetic run), an inline string, a formula with its cached value, a cell without
// its reference, and a number as Excel stores it.
inline Members TwoSampleXlsx() {
    const std::string strings =
        "<?xml version=\"1.0\"?><sst " + MainNs +
        "><si><t>S-1</t></si><si><r><t>% </t></r><r><t>Finer</t></r><rPh><t>x</t></rPh></si>"
        "<si><t>Dia (mm)</t></si></sst>";
    const std::string lab = Worksheet(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
        "<c r=\"D1\" t=\"inlineStr\"><is><t>S-2</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"s\"><v>2</v></c>"
        "<c r=\"D2\" t=\"s\"><v>1</v></c><c r=\"E2\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>0</v></c><c r=\"B3\"><v>7.4999999999999997E-2</v></c>"
        "<c r=\"D3\"><v>0</v></c><c r=\"E3\"><v>0.2</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><f>SUM(A3,100)</f><v>100</v></c><c><v>2</v></c>"
        "<c r=\"D4\"><v>100</v></c><c r=\"E4\"><v>4</v></c></row>",
        "<mergeCells count=\"2\"><mergeCell ref=\"A1:B1\"/><mergeCell ref=\"D1:E1\"/>"
        "</mergeCells>");
    const std::string masses =
        Worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Sieve (mm)</t></is></c>"
                  "<c r=\"B1\" t=\"inlineStr\"><is><t>Retained (g)</t></is></c></row>"
                  "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>30</v></c></row>"
                  "<row r=\"3\"><c r=\"A3\"><v>0.5</v></c><c r=\"B3\"><v>60</v></c></row>"
                  "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>Pan</t></is></c>"
                  "<c r=\"B4\"><v>10</v></c></row>");
    return {{"xl/workbook.xml", Workbook({"Lab", "Masses"})},
            {"xl/_rels/workbook.xml.rels", Relations(2)},
            {"xl/sharedStrings.xml", strings},
            {"xl/worksheets/sheet1.xml", lab},
            {"xl/worksheets/sheet2.xml", masses}};
}

inline const std::string OdsNs =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

inline std::string StringCell(const std::string& text, const std::string& attributes = "") {
    return "<table:table-cell office:value-type=\"string\"" + attributes + "><text:p>" + text +
           "</text:p></table:table-cell>";
}
inline std::string FloatCell(const std::string& value, const std::string& attributes = "") {
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"" +
           attributes + "><text:p>" + value + "</text:p></table:table-cell>";
}
inline const std::string EmptyCell = "<table:table-cell/>";

inline std::string OdsContent(const std::string& tables) {
    return "<?xml version=\"1.0\"?><office:document-content " + OdsNs +
           "><office:body><office:spreadsheet>" + tables +
           "</office:spreadsheet></office:body></office:document-content>";
}

// The same two samples as TwoSampleXlsx, as LibreOffice writes them: spanned name cells
// with covered cells after them, repeated empty rows and columns filling the sheet, a
// formula with its value, and a second sheet.
inline Members TwoSampleOds() {
    const std::string lab =
        "<table:table table:name=\"Lab\"><table:table-column table:number-columns-repeated=\"6\"/>"
        "<table:table-row>" +
        StringCell("S-1", " table:number-columns-spanned=\"2\"") + "<table:covered-table-cell/>" +
        EmptyCell +
        StringCell("S-<text:span>2</text:span>", " table:number-columns-spanned=\"2\"") +
        "<table:covered-table-cell/></table:table-row>"
        "<table:table-row>" +
        StringCell("%<text:s/>Finer") + StringCell("Dia (mm)") + EmptyCell +
        StringCell("%<text:s/>Finer") + StringCell("Dia (mm)") +
        "</table:table-row><table:table-row>" + FloatCell("0") + FloatCell("0.075") + EmptyCell +
        FloatCell("0") + FloatCell("0.2") +
        "<table:table-cell table:number-columns-repeated=\"1018\"/></table:table-row>"
        "<table:table-row>" +
        FloatCell("100", " table:formula=\"of:=[.A3]+100\"") + FloatCell("2") + EmptyCell +
        FloatCell("100") + FloatCell("4") +
        "</table:table-row><table:table-row table:number-rows-repeated=\"1048572\">"
        "<table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
        "</table:table>";
    const std::string notes = "<table:table table:name=\"Notes\"><table:table-row>" +
                              StringCell("n.d.") + "</table:table-row></table:table>";
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
            {"content.xml", OdsContent(lab + notes)}};
}

} // namespace Kolvaro
