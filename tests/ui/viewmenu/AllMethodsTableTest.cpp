// The All Methods table without Qt: the twenty rows from a run, sorting, the copied text.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/FurtherMethodData.h"
#include "calc/FurtherMethods.h"
#include "calc/RunOutcome.h"
#include "tests/support/EightRowSample.h"
#include "ui/viewmenu/AllMethodsTable.h"

namespace Kolvaro {
namespace {

std::string Cell(const AllMethodsRow& row, AllMethodsColumn column) {
    return row.Cells[static_cast<std::size_t>(column)];
}

AllMethodsTable EightRowTable() {
    const RunOutcome outcome = RunCalculation(Testing::EightRowInput());
    AllMethodsTable table;
    table.Fill(outcome.State, outcome.Findings);
    return table;
}

std::vector<std::string> Column(const AllMethodsTable& table, AllMethodsColumn column) {
    std::vector<std::string> cells;
    for (const AllMethodsRow& row : table.Rows())
        cells.push_back(Cell(row, column));
    return cells;
}

TEST(AllMethodsTable, TheTenThenTheFurtherMethods) {
    const AllMethodsTable table = EightRowTable();
    ASSERT_EQ(table.Rows().size(), 20u);
    const std::vector<std::string> names = Column(table, AllMethodsColumn::Method);
    EXPECT_EQ(names[0], "Hazen");
    EXPECT_EQ(names[9], "USBR");
    for (std::size_t i = 0; i < FurtherMethodCount; ++i)
        EXPECT_EQ(names[10 + i], FurtherMethodData[i].Name);

    // Hazen and Uma as the summary's table shows them; a further one with its diameter's name.
    const auto& rows = table.Rows();
    EXPECT_EQ(rows[0].Cells, (std::array<std::string, AllMethodsColumnCount>{
                                 "1", "Hazen", "1.59E-02", "1.37E+01", "0.1261", "outside",
                                 "U = 5.107 is not below 5", "Hazen (1892)"}));
    EXPECT_EQ(Cell(rows[8], AllMethodsColumn::K), "N/A"); // Uma without its factor
    EXPECT_FALSE(rows[8].K.has_value());
    EXPECT_EQ(rows[10].Cells, (std::array<std::string, AllMethodsColumnCount>{
                                  "F1", "Hazen simplified", "1.59E-02", "1.37E+01", "0.1261 (d10)",
                                  "outside", "U = 5.107 is above 5", "Hazen (1892)"}));
    EXPECT_EQ(Cell(rows[11], AllMethodsColumn::De), "0.2805 (de)");
    EXPECT_EQ(Cell(rows[18], AllMethodsColumn::De), "0.4948 (GM)");
    EXPECT_EQ(Cell(rows[17], AllMethodsColumn::Reference),
              "NAVFAC DM7 (1982), after Chapuis (2004)");
    // Every further method's citation key has its short source.
    for (const FurtherMethodRecord& record : FurtherMethodData)
        EXPECT_NE(FurtherMethodReference(record.CitationKey), record.CitationKey)
            << record.CitationKey;
}

TEST(AllMethodsTable, ARefusalIsItsReason) {
    CalcInput input;
    // d50 more than 5.44 times d10: Alyamani & Sen gives no value.
    const char* rows[][2] = {{"0", "0.01"}, {"10", "0.02"}, {"50", "1"}, {"100", "2"}};
    for (std::size_t i = 0; i < 4; ++i) {
        input.Percent[i] = rows[i][0];
        input.Dia[i] = rows[i][1];
    }
    const RunOutcome outcome = RunCalculation(input);
    AllMethodsTable table;
    table.Fill(outcome.State, outcome.Findings);
    const AllMethodsRow& alyamani = table.Rows()[15];
    EXPECT_EQ(Cell(alyamani, AllMethodsColumn::Method), "Alyamani & Sen");
    EXPECT_EQ(Cell(alyamani, AllMethodsColumn::K), "N/A");
    EXPECT_EQ(Cell(alyamani, AllMethodsColumn::KDay), "N/A");
    EXPECT_TRUE(Cell(alyamani, AllMethodsColumn::Reason).starts_with("no value: d50 = "));
}

TEST(AllMethodsTable, SortsByAnyColumnWithoutANumberLast) {
    AllMethodsTable table = EightRowTable();
    const struct {
        const char* Name;
        AllMethodsColumn Column;
        bool Ascending;
    } cases[] = {
        {"K up", AllMethodsColumn::K, true},
        {"K down", AllMethodsColumn::K, false},
        {"m/d up", AllMethodsColumn::KDay, true},
        {"de down", AllMethodsColumn::De, false},
        {"method", AllMethodsColumn::Method, true},
        {"verdict down", AllMethodsColumn::Verdict, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        table.SortBy(c.Column, c.Ascending);
        const auto& rows = table.Rows();
        ASSERT_EQ(rows.size(), 20u);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const AllMethodsRow& a = rows[i - 1];
            const AllMethodsRow& b = rows[i];
            if (c.Column == AllMethodsColumn::K || c.Column == AllMethodsColumn::KDay) {
                if (!b.K)
                    continue;
                ASSERT_TRUE(a.K.has_value()) << "N/A last";
                EXPECT_TRUE(c.Ascending ? *a.K <= *b.K : *a.K >= *b.K);
            } else if (c.Column == AllMethodsColumn::De) {
                EXPECT_GE(*a.De, *b.De);
            } else {
                const std::string x = Cell(a, c.Column);
                const std::string y = Cell(b, c.Column);
                EXPECT_TRUE(c.Ascending ? x <= y : x >= y) << x << " / " << y;
                if (x == y) {
                    EXPECT_LT(a.Order, b.Order) << "ties in the methods' order";
                }
            }
        }
        if (c.Column == AllMethodsColumn::K || c.Column == AllMethodsColumn::KDay) {
            EXPECT_EQ(Cell(rows.back(), AllMethodsColumn::Method), "Uma"); // the one N/A
        }
    }
    table.SortBy(AllMethodsColumn::Number, true);
    EXPECT_EQ(Column(table, AllMethodsColumn::Method),
              Column(EightRowTable(), AllMethodsColumn::Method));
}

TEST(AllMethodsTable, CopiesTheRowsAsShownTabSeparated) {
    AllMethodsTable table = EightRowTable();
    table.SortBy(AllMethodsColumn::K, false);
    std::istringstream text(table.TabSeparated());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "No.\tMethod\tK (cm/s)\tK (m/d)\tde (mm)\tVerdict\tReason\tReference");
    for (std::size_t i = 0; i < 20; ++i) {
        std::string expected;
        for (const std::string& cell : table.Rows()[i].Cells)
            expected += (expected.empty() ? "" : "\t") + cell;
        EXPECT_EQ(lines[i + 1], expected);
        EXPECT_EQ(std::count(lines[i + 1].begin(), lines[i + 1].end(), '\t'), 7);
    }
    EXPECT_TRUE(lines[1].starts_with("7\tKozeny\t5.94E-02\t")) << lines[1]; // the largest K
}

} // namespace
} // namespace Kolvaro
