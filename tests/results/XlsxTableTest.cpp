// The results workbook read back through the project's spreadsheet reader: numbers stay
// numbers (to libxlsxwriter's 16 digits), texts stay texts, and a text the workbook's XML
// cannot hold is made one it can rather than an unreadable file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "import/qt/SpreadsheetFile.h"
#include "results/XlsxTable.h"

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;

class XlsxTable : public ::testing::Test {
protected:
    XlsxTable() { fs::create_directories(Folder); }
    ~XlsxTable() override { fs::remove_all(Folder); }

    // The sheet of the workbook of header and rows, as the spreadsheet reader reads it.
    SpreadsheetSheet ReadBack(const std::vector<std::string>& header,
                              const std::vector<ResultRow>& rows) const {
        const XlsxBytes workbook = XlsxTableBytes(header, rows);
        EXPECT_EQ(workbook.Error, "");
        const fs::path path = Folder / "t.xlsx";
        std::ofstream(path, std::ios::binary) << workbook.Bytes;
        return ReadSpreadsheetSheet(path.string(), "");
    }

    fs::path Folder = fs::temp_directory_path() /
                      ("kolvaro-xlsx-test-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(XlsxTable, TextsThatXmlCannotHoldBecomeReplacementCharacters) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string ReadBack;
    };
    const Case cases[] = {
        {"plain", "BH1 1.00 B 3: \u00d8 0.5\u20131.0 m", "BH1 1.00 B 3: \u00d8 0.5\u20131.0 m"},
        {"Latin-1 file name",
         "Gr\xf6\xdf"
         "e.ags: S1",
         "Gr\ufffd\ufffde.ags: S1"},
        {"cut sequence", "a\xe2\x80", "a\ufffd\ufffd"},
        {"control character",
         "a\x01"
         "b",
         "a\ufffd"
         "b"},
        {"noncharacter",
         "x\xef\xbf\xbe"
         "y",
         "x\ufffdy"},
    };
    std::vector<ResultRow> rows;
    for (const Case& c : cases)
        rows.push_back({ResultCell{c.Text, std::nullopt}});
    const SpreadsheetSheet sheet = ReadBack({"file"}, rows);
    ASSERT_EQ(sheet.Error, "");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const SheetCell& cell = sheet.Sheet.Cells.at({static_cast<int>(i) + 1, 0});
        EXPECT_EQ(cell.Type, SheetCell::Kind::Text);
        EXPECT_EQ(cell.Text, cases[i].ReadBack);
    }
}

TEST_F(XlsxTable, NumbersReadBackWithinTheirSixteenthDigitOrAsTheirText) {
    struct Case {
        const char* Text; // as the CSV writes it
        double Value;
        bool Number; // read back as a number; else as Text
    };
    const Case cases[] = {
        {"0.30000000000000004", 0.30000000000000004, true},
        {"0.3333333333333333", 1.0 / 3.0, true},
        {"0.009498133033778392", 9.498133033778392e-3, true},
        {"-2.5e-07", -2.5e-7, true},
        {"0", 0.0, true},
        {"1.7976931348623157e+308", 1.7976931348623157e308, false}, // 16 digits overflow
        {"5e-324", 4.9e-324, false},                                // subnormal
    };
    ResultRow row;
    for (const Case& c : cases)
        row.push_back({c.Text, c.Value});
    const SpreadsheetSheet sheet = ReadBack(std::vector<std::string>(row.size(), "n"), {row});
    ASSERT_EQ(sheet.Error, "");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Text);
        const SheetCell& cell = sheet.Sheet.Cells.at({1, static_cast<int>(i)});
        if (!cases[i].Number) {
            EXPECT_EQ(cell.Type, SheetCell::Kind::Text);
            EXPECT_EQ(cell.Text, cases[i].Text);
            continue;
        }
        ASSERT_EQ(cell.Type, SheetCell::Kind::Number);
        EXPECT_NEAR(std::stod(cell.Text), cases[i].Value, std::abs(cases[i].Value) * 1e-15);
    }
}

TEST_F(XlsxTable, ATextPastTheWorkbooksLimitFailsTheWholeWorkbook) {
    const XlsxBytes workbook =
        XlsxTableBytes({"file", "error"}, {{{"s", std::nullopt}, {std::string(40000, 'x'), {}}}});
    EXPECT_NE(workbook.Error, "");
    EXPECT_EQ(workbook.Bytes, "");
}

} // namespace
} // namespace Kolvaro
