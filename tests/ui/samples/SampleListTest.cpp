// The Samples list: Calculate All's K mean and count of methods beside kolvaro-calc's own CSV
// for the same file, a failing sample's message, and Export All's CSV (byte for byte
// kolvaro-calc's) and .xlsx (read back through the project's spreadsheet reader).

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "calc/NumberText.h"
#include "import/Ags4Samples.h"
#include "import/qt/SpreadsheetFile.h"
#include "results/CsvTable.h"
#include "tests/cli/CliRunner.h"
#include "tests/import/qt/SpreadsheetFixtures.h"
#include "tests/ui/samples/LabFileFixtures.h"
#include "ui/samples/SampleList.h"

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;
using CliTesting::RunKolvaroCalc;
using CliTesting::ScratchFolder;
using Testing::FiveSamplesOneFailing;
using Testing::OneRowMessage;

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fields of a CSV line whose fields hold no quotes (as the tests' samples give).
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct LabFile {
    std::string Path;
    SampleList List;
};

LabFile AgsFile(const ScratchFolder& folder) {
    const std::string text = FiveSamplesOneFailing();
    LabFile lab{folder.Write("five.ags", text), {}};
    lab.List.Load(lab.Path, ReadAgs4Samples(text));
    return lab;
}

LabFile XlsxFile(const ScratchFolder& folder) {
    LabFile lab{WriteZipFile((folder.Path() / "two.xlsx").string(), TwoSampleXlsx()), {}};
    lab.List.Load(lab.Path, ReadSpreadsheetSamples(lab.Path, ""));
    return lab;
}

TEST(SampleList, ListsEachSampleAndAfterCalculateAllItsMeanAsKolvaroCalcCounts) {
    const ScratchFolder folder;
    LabFile lab = AgsFile(folder);
    SampleList& list = lab.List;
    struct Row {
        const char* Name;
        const char* Depth;
        const char* Rows;
        const char* MethodsInMean; // after Calculate All; "" for the failing sample
    };
    const Row rows[] = {{"BH1 1.00 B 3", "1.00\u20131.50 m", "3", "0 of 10"},
                        {"BH2 2.50 U 1 A", "2.50 m", "2", "0 of 10"},
                        {"BH1 4.00 B 7", "4.00\u20134.45 m", "2", "0 of 10"},
                        {"BH3 0.50 B 2", "0.50 m", "1", ""},
                        {"BH4 3.00 B 5", "3.00 m", "8", "3 of 10"}};
    ASSERT_EQ(list.Count(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(list.Cell(i, SampleColumn::Name), rows[i].Name);
        EXPECT_EQ(list.Cell(i, SampleColumn::Depth), rows[i].Depth);
        EXPECT_EQ(list.Cell(i, SampleColumn::Rows), rows[i].Rows);
        for (const SampleColumn result :
             {SampleColumn::KMean, SampleColumn::MethodsInMean, SampleColumn::Error})
            EXPECT_EQ(list.Cell(i, result), "") << "before Calculate All";
    }

    list.CalculateAll();
    const std::vector<std::string> csv = Lines(RunKolvaroCalc({"--format", "csv", lab.Path}).Out);
    ASSERT_EQ(csv.size(), std::size(rows) + 1);
    const std::vector<std::string> header = Fields(csv[0]);
    const auto field = [&](std::size_t sample, const std::string& name) {
        const auto column = std::find(header.begin(), header.end(), name) - header.begin();
        return Fields(csv[sample + 1]).at(static_cast<std::size_t>(column));
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(list.Cell(i, SampleColumn::MethodsInMean), rows[i].MethodsInMean);
        EXPECT_EQ(list.Cell(i, SampleColumn::Error), field(i, "error"));
        const std::string mean = field(i, "K_geometric_mean");
        if (!field(i, "error").empty())
            EXPECT_EQ(list.Cell(i, SampleColumn::KMean), "");
        else if (mean.empty())
            EXPECT_EQ(list.Cell(i, SampleColumn::KMean), "none");
        else {
            EXPECT_EQ(list.Cell(i, SampleColumn::KMean), FormatScientific(std::stod(mean)));
            EXPECT_EQ(list.Cell(i, SampleColumn::KMean, ','),
                      FormatScientific(std::stod(mean), ','));
        }
    }
    EXPECT_EQ(list.Cell(3, SampleColumn::Error), OneRowMessage);
    EXPECT_EQ(list.Cell(4, SampleColumn::KMean), "9.50E-03");
}

TEST(SampleList, ExportAllAsCsvIsKolvaroCalcsCsvOfTheSameFile) {
    const ScratchFolder folder;
    for (LabFile lab : {AgsFile(folder), XlsxFile(folder)}) {
        SCOPED_TRACE(lab.Path);
        const fs::path exported = folder.Path() / "results.csv";
        EXPECT_EQ(lab.List.ExportAll(exported.string()), "");
        const std::string expected = RunKolvaroCalc({"--format", "csv", lab.Path}).Out;
        EXPECT_GE(Lines(expected).size(), 3u);
        EXPECT_EQ(ReadWhole(exported), expected);
    }
}

// Qt sets the user's locale; a decimal comma there must not reach the workbook's numbers.
class SampleListExport : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Previous = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, GetParam()) == nullptr)
            GTEST_SKIP() << GetParam() << " is not installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, Previous.c_str()); }
    std::string Previous;
};

INSTANTIATE_TEST_SUITE_P(Locales, SampleListExport, ::testing::Values("C", "de_DE.UTF-8"));

TEST_P(SampleListExport, WorkbookReadsBackAsTheTablesNumbersAndTexts) {
    const ScratchFolder folder;
    LabFile lab = AgsFile(folder);
    const fs::path exported = folder.Path() / "Results.XLSX"; // a workbook in any case
    ASSERT_EQ(lab.List.ExportAll(exported.string()), "");
    const SpreadsheetSheet sheet = ReadSpreadsheetSheet(exported.string(), "");
    ASSERT_EQ(sheet.Error, "");
    EXPECT_EQ(sheet.SheetNames, std::vector<std::string>{"Results"});

    std::vector<ResultRow> table{{}};
    for (const std::string& name : ResultsHeader(ConductivityUnit::CentimetresPerSecond))
        table.front().push_back({name, std::nullopt});
    for (ResultRow& row : lab.List.ResultRows())
        table.push_back(std::move(row));
    std::size_t numbers = 0;
    std::size_t texts = 0;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const ResultCell& expected = table[r][c];
            const auto found =
                sheet.Sheet.Cells.find(CellPosition{static_cast<int>(r), static_cast<int>(c)});
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
            if (expected.Text.empty()) {
                EXPECT_EQ(found, sheet.Sheet.Cells.end()) << "an empty field is an empty cell";
                continue;
            }
            ASSERT_NE(found, sheet.Sheet.Cells.end());
            const SheetCell& cell = found->second;
            if (expected.Number) {
                ASSERT_EQ(cell.Type, SheetCell::Kind::Number) << expected.Text;
                double value = 0.0;
                std::from_chars(cell.Text.data(), cell.Text.data() + cell.Text.size(), value);
                // libxlsxwriter writes 16 significant digits, the CSV the 17 of a round trip.
                EXPECT_NEAR(value, *expected.Number, std::abs(*expected.Number) * 1e-15);
                ++numbers;
            } else {
                EXPECT_EQ(cell.Type, SheetCell::Kind::Text);
                EXPECT_EQ(cell.Text, expected.Text);
                ++texts;
            }
        }
    }
    EXPECT_GT(numbers, 50u);
    EXPECT_GT(texts, 40u);
    // The sample's label, the verdicts and the failing sample's message are texts.
    EXPECT_EQ(sheet.Sheet.Cells.at(CellPosition{4, 15}).Text, OneRowMessage);
}

TEST(SampleList, ExportAllWritesWholeOrNotAtAllAndNeverOverTheLabFile) {
    const ScratchFolder folder;
    LabFile lab = AgsFile(folder);
    const std::string before = ReadWhole(lab.Path);
    const fs::path linked = folder.Path() / "linked.csv";
    fs::create_symlink(lab.Path, linked);
    struct Case {
        std::string Path;
        std::string Problem;
    };
    const std::vector<Case> cases = {
        {lab.Path, "the results would overwrite the lab file " + lab.Path},
        {(folder.Path() / "." / "five.ags").string(),
         "the results would overwrite the lab file " + lab.Path},
        {linked.string(), "the results would overwrite the lab file " + lab.Path},
        {(folder.Path() / "missing" / "r.csv").string(), "No such file or directory"},
        {(folder.Path() / "missing" / "r.xlsx").string(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(lab.List.ExportAll(c.Path), c.Problem);
    }
    EXPECT_EQ(ReadWhole(lab.Path), before);
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
}

} // namespace
} // namespace Kolvaro
