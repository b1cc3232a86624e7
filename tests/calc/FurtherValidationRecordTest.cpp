// The further methods' table of docs/validation.md against the engine: every row's Kolvaro K
// (cm/s, as printed) recomputed from its committed sample file. The table itself comes from
// docs/validation/recompute.py; when the engine changes on purpose, rerun it and replace the
// table.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/FurtherMethods.h"
#include "calc/NumberText.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

const std::filesystem::path DocsDir = KOLVARO_DOCS_DIR;

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, '|'); // before the first bar
    while (std::getline(in, cell, '|')) {
        const std::size_t first = cell.find_first_not_of(' ');
        const std::size_t last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The rows of a sample file: comment lines and the header skipped.
Testing::Rows SampleRows(const std::string& sample) {
    std::ifstream in(DocsDir / "validation" / (sample + ".csv"));
    Testing::Rows rows;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t comma = line.find(',');
        if (line.empty() || line[0] == '#' || comma == std::string::npos)
            continue;
        const std::string percent = line.substr(0, comma);
        if (!ParseWholeDecimal(percent))
            continue;
        rows.emplace_back(percent, line.substr(comma + 1));
    }
    return rows;
}

std::string Printed(const std::optional<double>& k) {
    if (!k)
        return "refused";
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", *k);
    return text;
}

TEST(FurtherValidationRecordTest, KolvaroColumnIsTheEnginesValue) {
    std::ifstream in(DocsDir / "validation.md");
    ASSERT_TRUE(in) << "docs/validation.md";
    std::string line;
    bool inTable = false;
    int lineNumber = 0;
    std::set<std::string> seen;
    std::map<std::string, std::array<FurtherMethodResult, FurtherMethodCount>> runs;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line == "<!-- further-table:begin -->") {
            inTable = true;
            continue;
        }
        if (line == "<!-- further-table:end -->")
            break;
        if (!inTable || line.rfind("| ", 0) != 0 || line.rfind("| Sample ", 0) == 0)
            continue;
        const std::vector<std::string> cells = Cells(line);
        ASSERT_GE(cells.size(), 5u) << "line " << lineNumber;
        const std::string& sample = cells[0];
        const std::string& method = cells[1];
        SCOPED_TRACE("docs/validation.md line " + std::to_string(lineNumber) + ": " + sample +
                     ", " + method);
        if (!runs.contains(sample)) {
            CalcState state;
            ASSERT_FALSE(RunCalculation(state, Testing::InputFromRows(SampleRows(sample))));
            runs.emplace(sample, ComputeFurtherMethods(state));
        }
        const auto& results = runs.at(sample);
        const auto found = std::find_if(results.begin(), results.end(),
                                        [&](const auto& r) { return r.Name == method; });
        ASSERT_NE(found, results.end()) << "no further method " << method;
        EXPECT_EQ(cells[4], Printed(found->K));
        seen.insert(sample + "/" + method);
    }
    // Both data sets, every further method.
    EXPECT_EQ(seen.size(), 2u * FurtherMethodCount);
}

} // namespace
} // namespace Kolvaro
