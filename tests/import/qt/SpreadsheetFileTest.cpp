// .xlsx and .ods files written here with a minimal zip writer, read back as samples: shared
// and inline strings, merged names, formulas by their stored value, repeated ODS rows and
// columns, sheets by name, and the refusals with sheet and cell named.

#include "import/qt/SpreadsheetFile.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;
using Members = std::vector<std::pair<std::string, std::string>>; // name, bytes
using Rows = std::vector<SieveRowText>;

class SpreadsheetFile : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() /
                 ("kolvaro-spreadsheet-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    // A zip archive holding members, stored as given (libzip compresses them).
    std::string WriteZip(const std::string& name, const Members& members) const {
        const std::string path = (Folder / name).string();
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
    fs::path Folder;
};

const std::string MainNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
const std::string RelNs =
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

std::string Workbook(const std::vector<std::string>& sheets) {
    std::string xml = "<?xml version=\"1.0\"?><workbook " + MainNs + " " + RelNs + "><sheets>";
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        xml += "<sheet name=\"" + sheets[i] + "\" sheetId=\"" + std::to_string(i + 1) +
               "\" r:id=\"rId" + std::to_string(i + 1) + "\"/>";
    }
    return xml + "</sheets></workbook>";
}

std::string Relations(std::size_t sheets) {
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

std::string Worksheet(const std::string& rows, const std::string& after = "") {
    return "<?xml version=\"1.0\"?><worksheet " + MainNs + "><sheetData>" + rows + "</sheetData>" +
           after + "</worksheet>";
}

// Two samples side by side under merged names: shared strings (one in two rich-text runs
// with a phonetic run), an inline string, a formula with its cached value, a cell without
// its reference, and a number as Excel stores it.
Members TwoSampleXlsx() {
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

const std::string OdsNs = "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                          "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

std::string StringCell(const std::string& text, const std::string& attributes = "") {
    return "<table:table-cell office:value-type=\"string\"" + attributes + "><text:p>" + text +
           "</text:p></table:table-cell>";
}
std::string FloatCell(const std::string& value, const std::string& attributes = "") {
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"" +
           attributes + "><text:p>" + value + "</text:p></table:table-cell>";
}
const std::string EmptyCell = "<table:table-cell/>";

std::string OdsContent(const std::string& tables) {
    return "<?xml version=\"1.0\"?><office:document-content " + OdsNs +
           "><office:body><office:spreadsheet>" + tables +
           "</office:spreadsheet></office:body></office:document-content>";
}

// The same two samples as TwoSampleXlsx, as LibreOffice writes them: spanned name cells
// with covered cells after them, repeated empty rows and columns filling the sheet, a
// formula with its value, and a second sheet.
Members TwoSampleOds() {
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

void ExpectTwoSamples(const ImportedSamples& samples) {
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 2u);
    EXPECT_EQ(samples.Samples[0].Name, "S-1");
    EXPECT_EQ(samples.Samples[0].Source, "Lab!A1:B4");
    EXPECT_EQ(samples.Samples[0].Rows, (Rows{{"0", "0.075"}, {"100", "2"}}));
    EXPECT_EQ(samples.Samples[1].Name, "S-2");
    EXPECT_EQ(samples.Samples[1].Rows, (Rows{{"0", "0.2"}, {"100", "4"}}));
}

TEST_F(SpreadsheetFile, TwoSamplesFromXlsx) {
    const std::string path = WriteZip("two.xlsx", TwoSampleXlsx());
    ExpectTwoSamples(ReadSpreadsheetSamples(path, ""));
    const SpreadsheetSheet sheet = ReadSpreadsheetSheet(path, "");
    EXPECT_EQ(sheet.SheetNames, (std::vector<std::string>{"Lab", "Masses"}));
}

TEST_F(SpreadsheetFile, TwoSamplesFromOds) {
    const std::string path = WriteZip("two.ods", TwoSampleOds());
    ExpectTwoSamples(ReadSpreadsheetSamples(path, ""));
    const SpreadsheetSheet sheet = ReadSpreadsheetSheet(path, "Lab");
    EXPECT_EQ(sheet.SheetNames, (std::vector<std::string>{"Lab", "Notes"}));
    EXPECT_EQ(sheet.Sheet.Cells.size(), 14u); // the repeated empty cells take no room
}

TEST_F(SpreadsheetFile, SheetWithoutANameIsNamedByItsPlace) {
    const std::string table = "<table:table><table:table-row>" + FloatCell("0") + FloatCell("0.1") +
                              "</table:table-row></table:table>";
    const ImportedSamples samples =
        ReadSpreadsheetSamples(WriteZip("unnamed.ods", {{"content.xml", OdsContent(table)}}), "");
    ASSERT_EQ(samples.Error, "");
    EXPECT_EQ(samples.Samples.at(0).Name, "Sheet1");
    EXPECT_EQ(samples.Samples.at(0).Source, "Sheet1!A1:B1");
}

TEST_F(SpreadsheetFile, NamedSheetOfMasses) {
    const ImportedSamples samples =
        ReadSpreadsheetSamples(WriteZip("two.xlsx", TwoSampleXlsx()), "Masses");
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 1u);
    EXPECT_EQ(samples.Samples[0].Name, "Masses");
    EXPECT_EQ(samples.Samples[0].Rows, (Rows{{"0", "0.25"}, {"10", "0.5"}, {"70", "1"}}));
    EXPECT_EQ(samples.Samples[0].Note,
              "Total mass 100 g; pan taken at 0.25 mm (half the finest sieve)");
}

TEST_F(SpreadsheetFile, PercentagesReadAsShown) {
    // Style 1 shows "0.00%" (built-in 10), style 2 the workbook's own "0.0%", style 3 a "%"
    // that is a literal character only.
    const std::string styles =
        "<?xml version=\"1.0\"?><styleSheet " + MainNs +
        "><numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"0.0%\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"0.0\\%&quot;%&quot;\"/></numFmts>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"10\"/></cellStyleXfs>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"10\"/><xf numFmtId=\"164\"/>"
        "<xf numFmtId=\"165\"/></cellXfs></styleSheet>";
    Members xlsx = TwoSampleXlsx();
    xlsx.push_back({"xl/styles.xml", styles});
    xlsx[3].second = Worksheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c>"
                               "<c r=\"B1\" s=\"3\"><v>0.1</v></c></row>"
                               "<row r=\"2\"><c r=\"A2\" s=\"2\"><v>0.35</v></c>"
                               "<c r=\"B2\"><v>0.5</v></c></row>"
                               "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>1</v></c>"
                               "<c r=\"B3\" s=\"0\"><v>2</v></c></row>");
    const Rows expected = {{"0", "0.1"}, {"35", "0.5"}, {"100", "2"}};
    const ImportedSamples fromXlsx = ReadSpreadsheetSamples(WriteZip("pc.xlsx", xlsx), "");
    ASSERT_EQ(fromXlsx.Error, "");
    EXPECT_EQ(fromXlsx.Samples.at(0).Rows, expected);

    const auto percent = [](const char* value) {
        return "<table:table-cell office:value-type=\"percentage\" office:value=\"" +
               std::string(value) + "\"><text:p>x %</text:p></table:table-cell>";
    };
    const std::string table = "<table:table table:name=\"Pc\"><table:table-row>" + percent("0") +
                              FloatCell("0.1") + "</table:table-row><table:table-row>" +
                              percent("0.35") + FloatCell("0.5") +
                              "</table:table-row><table:table-row>" + percent("1") +
                              FloatCell("2") + "</table:table-row></table:table>";
    const ImportedSamples fromOds =
        ReadSpreadsheetSamples(WriteZip("pc.ods", {{"content.xml", OdsContent(table)}}), "");
    ASSERT_EQ(fromOds.Error, "");
    EXPECT_EQ(fromOds.Samples.at(0).Rows, expected);
}

TEST_F(SpreadsheetFile, RefusesWithSheetAndCellNamed) {
    Members notANumber = TwoSampleXlsx();
    notANumber[3].second = Worksheet("<row r=\"1\"><c r=\"A1\"><v>0</v></c>"
                                     "<c r=\"B1\"><v>0.1</v></c></row>"
                                     "<row r=\"7\"><c r=\"A7\"><v>100</v></c>"
                                     "<c r=\"B7\" t=\"inlineStr\"><is><t>n.d.</t></is></c></row>");
    notANumber[0].second = Workbook({"Sheet1", "Masses"});
    Members formula = TwoSampleXlsx();
    formula[3].second = Worksheet("<row r=\"1\"><c r=\"A1\"><v>0</v></c><c r=\"B1\"><v>1</v>"
                                  "</c></row><row r=\"2\"><c r=\"A2\"><f>A1+100</f></c>"
                                  "<c r=\"B2\"><v>2</v></c></row>");
    Members brokenXml = TwoSampleXlsx();
    brokenXml[3].second = Worksheet("<row r=\"1\"><c r=\"A1\"><v>0</v></row>");
    Members missingString = TwoSampleXlsx();
    missingString[3].second = Worksheet("<row r=\"1\"><c r=\"C3\" t=\"s\"><v>9</v></c></row>");
    struct Case {
        const char* Name;
        Members Zip;
        const char* Sheet;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"XlsxTextCell", notANumber, "", "Sheet1!B7: \"n.d.\" is not a number"},
        {"XlsxFormulaWithoutValue", formula, "",
         "Lab!A2: a formula without a stored result (open the file in its spreadsheet program "
         "and save it)"},
        {"XlsxBrokenXml", brokenXml, "",
         "Lab: the XML of the sheet is broken (line 1: Opening and ending tag mismatch.)"},
        {"XlsxMissingSharedString", missingString, "", "Lab: C3: shared string \"9\" is missing"},
        {"XlsxNoSuchSheet", TwoSampleXlsx(), "Grading", "the file has no sheet named \"Grading\""},
        {"OdsTextCell", TwoSampleOds(), "Notes", "Notes: the sheet holds no numbers"},
        {"OdsNoSuchSheet", TwoSampleOds(), "Grading", "the file has no sheet named \"Grading\""},
        {"NeitherFormat",
         {{"word/document.xml", "<w/>"}},
         "",
         "not a spreadsheet file (neither .xlsx nor .ods)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ImportedSamples samples =
            ReadSpreadsheetSamples(WriteZip(std::string(c.Name) + ".zip", c.Zip), c.Sheet);
        EXPECT_EQ(samples.Error, c.Message);
        EXPECT_TRUE(samples.Samples.empty());
    }
}

TEST_F(SpreadsheetFile, RefusesAFileThatIsNoArchive) {
    const std::string path = (Folder / "plain.xlsx").string();
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs("% Finer,Dia\n0,0.1\n", file);
    std::fclose(file);
    EXPECT_EQ(ReadSpreadsheetSamples(path, "").Error, "not a spreadsheet file (not a zip archive)");
    EXPECT_EQ(ReadSpreadsheetSamples((Folder / "missing.xlsx").string(), "").Error,
              "cannot open file: No such file or directory");
}

} // namespace
} // namespace Kolvaro
