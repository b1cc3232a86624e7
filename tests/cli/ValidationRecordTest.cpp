// The validation record docs/validation.md against fresh kolvaro-calc runs of its committed
// samples: every row of its comparison table must be present, and its Kolvaro value, published
// value in cm/s, ratio and verdict must be what the program gives today, to the printed digits.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/cli/CliRunner.h"

namespace Kolvaro {
namespace {

using Json = nlohmann::json;
using CliTesting::RunKolvaroCalc;

const std::filesystem::path DocsDir = KOLVARO_DOCS_DIR;
const std::string TableBegin = "<!-- comparison-table:begin -->";
const std::string TableEnd = "<!-- comparison-table:end -->";
const std::string TableHeader =
    "| Sample | No. | Method | Source's method | Published | Unit | Published (cm/s) "
    "| Kolvaro K (cm/s) | Kolvaro / published | Within 2 % |";

// The published values of the three samples: every one must have its row.
const std::vector<std::pair<std::string, std::vector<int>>> PublishedMethods{
    {"vs-ex1-case1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"vs-ex2-case1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"odong-sample4", {1, 2, 4, 10}},
};

// Reading uncertainty of the published bars, as a fraction: the record's "Within 2 %" column.
constexpr double ReadingUncertainty = 0.02;

struct RecordRow {
    int Line = 0; // line number in docs/validation.md
    std::string Sample;
    int Number = 0;
    std::string Method;
    std::string Published;
    std::string Unit;
    std::string PublishedCmS;
    std::string KolvaroK;
    std::string Ratio;
    std::string Within;
};

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a Markdown table line "| a | b |".
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        cells.push_back(Trim(cell));
    }
    return cells;
}

std::optional<double> Number(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string Printed(const char* format, double value) {
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A published value in cm/s, the units of the record's published values being m/s and m/d.
std::optional<double> PublishedInCmS(const RecordRow& row) {
    const std::optional<double> value = Number(row.Published);
    if (!value) {
        return std::nullopt;
    }
    if (row.Unit == "m/s") {
        return *value * 100.0;
    }
    if (row.Unit == "m/d") {
        return *value * 100.0 / 86400.0;
    }
    return std::nullopt;
}

struct Record {
    bool HasTable = false;
    std::string Header;
    std::vector<RecordRow> Rows;
    std::vector<std::string> Faults; // lines of the table that are no valid row
};

Record ReadRecord() {
    Record record;
    std::ifstream in(DocsDir / "validation.md");
    bool inTable = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line == TableBegin) {
            inTable = record.HasTable = true;
            continue;
        }
        if (line == TableEnd) {
            inTable = false;
            continue;
        }
        if (!inTable || line.empty()) {
            continue;
        }
        if (record.Header.empty()) {
            record.Header = line;
            continue;
        }
        if (line.rfind("|---", 0) == 0) {
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        const std::optional<double> number = cells.size() == 10 ? Number(cells[1]) : std::nullopt;
        if (!number) {
            record.Faults.push_back(std::to_string(lineNumber) + ": " + line);
            continue;
        }
        record.Rows.push_back({lineNumber, cells[0], static_cast<int>(*number), cells[2], cells[4],
                               cells[5], cells[6], cells[7], cells[8], cells[9]});
    }
    return record;
}

TEST(ValidationRecordTest, TableHasOneRowPerPublishedValue) {
    const Record record = ReadRecord();
    ASSERT_TRUE(record.HasTable) << "no " << TableBegin << " in docs/validation.md";
    EXPECT_EQ(record.Header, TableHeader);
    EXPECT_EQ(record.Faults, std::vector<std::string>{});

    std::set<std::pair<std::string, int>> expected;
    for (const auto& [sample, numbers] : PublishedMethods) {
        for (const int number : numbers) {
            expected.emplace(sample, number);
        }
    }
    std::multiset<std::pair<std::string, int>> found;
    for (const RecordRow& row : record.Rows) {
        found.emplace(row.Sample, row.Number);
    }
    for (const auto& key : expected) {
        EXPECT_EQ(found.count(key), 1u) << key.first << " method " << key.second;
    }
    for (const auto& key : found) {
        EXPECT_EQ(expected.count(key), 1u) << "unexpected row " << key.first << " " << key.second;
    }
}

TEST(ValidationRecordTest, KolvaroColumnMatchesFreshRuns) {
    const Record record = ReadRecord();
    ASSERT_FALSE(record.Rows.empty());

    std::map<std::string, Json> runs; // sample name -> kolvaro-calc's JSON line
    for (const auto& entry : PublishedMethods) {
        const std::string& sample = entry.first;
        const std::string path = (DocsDir / "validation" / (sample + ".csv")).string();
        const CliTesting::CliRun run = RunKolvaroCalc({"--format", "json", path});
        ASSERT_EQ(run.ExitCode, 0) << path << ": " << run.Out << run.Err;
        runs[sample] = Json::parse(run.Out);
        ASSERT_EQ(runs[sample]["methods"].size(), 10u) << path;
    }

    for (const RecordRow& row : record.Rows) {
        SCOPED_TRACE("docs/validation.md line " + std::to_string(row.Line) + ": " + row.Sample +
                     " method " + std::to_string(row.Number));
        const auto run = runs.find(row.Sample);
        ASSERT_NE(run, runs.end());
        ASSERT_GE(row.Number, 1);
        ASSERT_LE(row.Number, 10);
        const Json& method = run->second["methods"][static_cast<std::size_t>(row.Number - 1)];
        EXPECT_EQ(row.Method, method["name"].get<std::string>());

        const double k = method["K"].get<double>();
        EXPECT_EQ(row.KolvaroK, Printed("%.4E", k));

        const std::optional<double> published = PublishedInCmS(row);
        ASSERT_TRUE(published) << "published value " << row.Published << " " << row.Unit;
        EXPECT_EQ(row.PublishedCmS, Printed("%.4E", *published));
        const double ratio = k / *published;
        EXPECT_EQ(row.Ratio, Printed("%.3f", ratio));
        EXPECT_EQ(row.Within, std::abs(ratio - 1.0) <= ReadingUncertainty ? "yes" : "no");
    }
}

// The further methods' table (docs/validation.md, "Further methods from the literature"):
// each row's Kolvaro K in cm/s and in m/d as kolvaro-calc --format json gives it today.
TEST(ValidationRecordTest, FurtherTableMatchesFreshRuns) {
    std::ifstream in(DocsDir / "validation.md");
    ASSERT_TRUE(in);
    std::map<std::string, Json> runs; // sample name -> its "furtherMethods" list
    std::set<std::string> seen;
    bool inTable = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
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
        ASSERT_GE(cells.size(), 6u) << "line " << lineNumber;
        const std::string& sample = cells[0];
        SCOPED_TRACE("docs/validation.md line " + std::to_string(lineNumber) + ": " + sample +
                     ", " + cells[1]);
        if (!runs.contains(sample)) {
            const std::string path = (DocsDir / "validation" / (sample + ".csv")).string();
            const CliTesting::CliRun run = RunKolvaroCalc({"--format", "json", path});
            ASSERT_EQ(run.ExitCode, 0) << path << ": " << run.Out << run.Err;
            runs[sample] = Json::parse(run.Out)["furtherMethods"];
        }
        const Json* found = nullptr;
        for (const Json& method : runs[sample])
            if (method["name"] == cells[1])
                found = &method;
        ASSERT_NE(found, nullptr) << "no further method " << cells[1];
        if ((*found)["K"].is_null()) {
            EXPECT_EQ(cells[4], "refused");
        } else {
            const double k = (*found)["K"].get<double>();
            EXPECT_EQ(cells[4], Printed("%.4E", k));
            EXPECT_EQ(cells[5], Printed("%.4g", k * 864.0));
        }
        seen.insert(sample + "/" + cells[1]);
    }
    // Both data sets, every further method.
    EXPECT_EQ(seen.size(), 2u * runs.begin()->second.size());
    EXPECT_EQ(runs.size(), 2u);
}

} // namespace
} // namespace Kolvaro
