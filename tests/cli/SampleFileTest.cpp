#include "cli/SampleFile.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/CliRunner.h"

namespace Kolvaro {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>; // Percent and Dia texts

Rows RowsOf(const SampleRows& sample) {
    Rows rows;
    for (int i = 0; i < sample.RowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        rows.emplace_back(sample.Input.Percent[row], sample.Input.Dia[row]);
    }
    return rows;
}

std::string RowLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    }
    return text;
}

// The rows that RowLines writes.
Rows NumberedRows(int count) {
    Rows rows;
    for (int i = 0; i < count; ++i) {
        rows.emplace_back(std::to_string(i), std::to_string(i + 1));
    }
    return rows;
}

TEST(SampleFileTest, LayoutRules) {
    struct Case {
        const char* Name;
        std::string Text;
        Rows Expected;
    };
    const std::vector<Case> cases{
        {"Comma", "0,0.04\n100,6.3\n", {{"0", "0.04"}, {"100", "6.3"}}},
        {"Semicolon", "0;0.04\n100;6.3", {{"0", "0.04"}, {"100", "6.3"}}},
        {"Tab", "0\t0.04\n100\t6.3\n", {{"0", "0.04"}, {"100", "6.3"}}},
        {"BlanksAroundDelimiter", "  0 ,  0.04 \n100 ;6.3\n", {{"0", "0.04"}, {"100", "6.3"}}},
        {"SeveralBlanks", "0     0.04\n", {{"0", "0.04"}}},
        {"CrLfAndByteOrderMark",
         "\xEF\xBB\xBF"
         "0,0.04\r\n100,6.3\r\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"HeaderSkipped", "% Finer,Grain Dia. (mm)\n0,0.04\n", {{"0", "0.04"}}},
        {"HeaderAfterCommentsAndBlankLines",
         "# lab 7\n\n  \n% Finer;Dia\n0;0.04\n",
         {{"0", "0.04"}}},
        {"OnlyFirstContentLineCanBeHeader", "0,0.04\nabc,1\n", {{"0", "0.04"}, {"abc", "1"}}},
        {"BadNumberIsARowNotAHeader", "0.0.1,0.04\n", {{"0.0.1", "0.04"}}},
        {"CommentsAndBlankLinesBetweenRows",
         "0,0.04\n\n# sieve 200\n  # pan\n100,6.3\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"OneFieldLeavesDiameterEmpty", "0,0.04\n100\n", {{"0", "0.04"}, {"100", ""}}},
        {"TrailingSeparatorAddsNoField", "0,0.04,\n100;6.3;\n", {{"0", "0.04"}, {"100", "6.3"}}},
        {"EmptyPercentKeepsItsRow", ",0.04\n0,0.05\n", {{"", "0.04"}, {"0", "0.05"}}},
        {"EmptyText", "", {}},
        {"TwentyOneRows", RowLines(21), NumberedRows(21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const SampleRows sample = ParseSampleText(c.Text);
        EXPECT_EQ(sample.Error, "");
        EXPECT_EQ(RowsOf(sample), c.Expected);
    }
}

TEST(SampleFileTest, RefusedTexts) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Error;
    };
    const std::vector<Case> cases{
        {"TwentyTwoRows", RowLines(22), "too many rows: at most 21"},
        {"TwentyTwoRowsWithHeaderAndComments", "# x\nPercent Dia\n" + RowLines(22),
         "too many rows: at most 21"},
        {"ThreeFields", "0,0.04\n# c\n4,0.075,12\n",
         "line 3: more than two fields (expected % Finer and Grain Dia. (mm))"},
        {"DecimalCommas", "12,5;0,15\n",
         "line 1: more than two fields (expected % Finer and Grain Dia. (mm))"},
        {"EmptyMiddleField", "0,,0.04\n",
         "line 1: more than two fields (expected % Finer and Grain Dia. (mm))"},
        {"NulByte",
         std::string("0,0.04\n4,0.0\0"
                     "75\n",
                     15),
         "not a text file (NUL byte on line 2)"},
        {"InvalidUtf8",
         "0,0.04\n\xFF\xFE"
         "4\n",
         "not a text file (invalid UTF-8 on line 2)"},
        {"TruncatedUtf8", "# \xC3", "not a text file (invalid UTF-8 on line 1)"},
        {"Utf16Text",
         std::string("0\0,\0"
                     "0\0",
                     6),
         "not a text file (NUL byte on line 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseSampleText(c.Text).Error, c.Error);
    }
    // Text in other scripts is valid, as in a comment written in a lab's own language.
    EXPECT_EQ(ParseSampleText("# Körnung, 粒度\n0 0.04\n").Error, "");
}

TEST(SampleFileTest, ReadLimitAndUnreadableFiles) {
    const CliTesting::ScratchFolder folder;
    const std::string atLimit = folder.Write("at-limit", std::string(MaxSampleFileBytes, '\n'));
    const std::string overLimit =
        folder.Write("over-limit", std::string(MaxSampleFileBytes + 1, '\n'));

    const SampleText read = ReadSampleText(atLimit);
    EXPECT_EQ(read.Error, "");
    EXPECT_EQ(read.Text.size(), MaxSampleFileBytes);
    EXPECT_EQ(ReadSampleText(overLimit).Error, "file is larger than 1 MiB");
    EXPECT_EQ(ReadSampleText((folder.Path() / "missing").string()).Error,
              "cannot open file: No such file or directory");
    EXPECT_EQ(ReadSampleText(folder.Path().string()).Error, "cannot read file: Is a directory");
}

} // namespace
} // namespace Kolvaro
