// .xlsx and .ods files written here with a minimal zip writer, read back as samples: shared
// and inline strings, merged names, formulas by their stored value, repeated ODS rows and
// columns, sheets by name, and the refusals with sheet and cell named.

#include "import/qt/SpreadsheetFile.h"
#include "tests/import/qt/SpreadsheetFixtures.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;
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

    std::string WriteZip(const std::string& name, const Members& members) const {
        return WriteZipFile((Folder / name).string(), members);
    }
    fs::path Folder;
};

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
