// The sample file: rows, field lines, quoted texts, refused texts and reading from disk.

#include "samplefile/SampleFile.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "samplefile/SampleFields.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        Folder = std::filesystem::temp_directory_path() /
                 ("kolvaro-samplefile-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(Folder);
    }
    ~ScratchFolder() { std::filesystem::remove_all(Folder); }
    std::string Write(const std::string& name, const std::string& content) const {
        const std::filesystem::path path = Folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    const std::filesystem::path& Path() const { return Folder; }

private:
    std::filesystem::path Folder;
};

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
        {"SemicolonsWithDecimalCommas", "12,5;0,15\n", {{"12.5", "0.15"}}},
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
        {"CommaTableWithDecimalComma", "0,0.04\n100,\"2,5\"\n",
         "line 2: \"2,5\" has a decimal comma (read as one only where every line is separated by "
         "semicolons, or every one by tabs, and no number has a decimal point)"},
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
    const ScratchFolder folder;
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

// Every field of the form in a sample, to compare.
std::vector<std::string> FieldsOf(const SampleRows& sample) {
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < SampleFieldCaptions.size(); ++i)
        fields.push_back(SampleFieldText(sample, i));
    for (std::size_t row = 0; row < MaxSieveRows; ++row) {
        fields.push_back(sample.Input.Percent[row]);
        fields.push_back(sample.Input.Dia[row]);
    }
    return fields;
}

TEST(SampleFileTest, FieldLines) {
    const SampleRows sample = ParseSampleText("# lab 7, batch 3\n"
                                              "# Company: Acme Drilling, Ltd.\n"
                                              "#Address:12 Main St\n"
                                              "# sample id:   B-7  \n"
                                              "# Sample Interval: \"  3-4 m \"\n"
                                              "# Sample Date: \"unclosed\n"
                                              "# Measured Porosity: .35\n"
                                              "# Compaction (Hazen): 1.2\n"
                                              "# Compaction (Uma): 6\n"
                                              "# Company Name: not a field\n"
                                              "0,0.04\n"
                                              "# Compaction (Uma): 7 (a comment once rows begin)\n"
                                              "100,6.3\n");
    EXPECT_EQ(sample.Error, "");
    EXPECT_EQ(sample.RowCount, 2);
    EXPECT_EQ(sample.Company, "Acme Drilling, Ltd.");
    EXPECT_EQ(sample.Address, "12 Main St");
    EXPECT_EQ(sample.SampleID, "B-7");
    EXPECT_EQ(sample.SampleInterval, "  3-4 m ");
    EXPECT_EQ(sample.SampleDate, "\"unclosed");
    EXPECT_EQ(sample.Input.Porosity, ".35");
    EXPECT_EQ(sample.Input.CompactionHazen, "1.2");
    EXPECT_EQ(sample.Input.CompactionUma, "6");
}

// The water temperature's field line: read as written (the engine checks it), written after
// the form's fields, and read back exactly; not written for the fixed water.
TEST(SampleFileTest, WaterTemperatureField) {
    const struct {
        const char* Name;
        std::string Line;
        std::string Expected;
    } cases[] = {
        {"Plain", "# Water Temperature (°C): 20", "20"},
        {"CaseAndBlanks", "#water temperature (°C):   12.5  ", "12.5"},
        {"Quoted", "# Water Temperature (°C): \" 8 \"", " 8 "},
        {"NoNumber", "# Water Temperature (°C): warm", "warm"},
        {"OtherCaption", "# Water Temperature: 20", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const SampleRows sample = ParseSampleText(c.Line + "\n# Company: Acme\n0,0.04\n100,6.3\n");
        EXPECT_EQ(sample.Error, "");
        EXPECT_EQ(sample.WaterTemperature, c.Expected);
        EXPECT_EQ(sample.Company, "Acme");
    }
    for (const std::string temperature : {"20", "12.5", " 8 ", "warm", "1e400"}) {
        SCOPED_TRACE(temperature);
        SampleRows sample;
        sample.Input = Testing::EightRowInput();
        sample.Input.CompactionUma = "600";
        sample.WaterTemperature = temperature;
        const std::string text = FormatSampleText(sample);
        EXPECT_NE(text.find("# Compaction (Uma): 600\n# Water Temperature (°C): "),
                  std::string::npos)
            << text;
        EXPECT_EQ(ParseSampleText(text).WaterTemperature, temperature) << text;
    }
    EXPECT_EQ(FormatSampleText(SampleRows{}).find("Water"), std::string::npos);
}

// The first line that the window writes, which names the file's type for the desktop, is a
// comment: the field lines after it are read, and a file without it reads the same.
TEST(SampleFileTest, TypeLineIsACommentBeforeTheFieldLines) {
    const std::string body = "# Company: Acme\n# Measured Porosity: .3\n0,0.04\n100,6.3\n";
    const SampleRows typed = ParseSampleText("# Kolvaro sample\n" + body);
    const SampleRows untyped = ParseSampleText(body);
    EXPECT_EQ(typed.Error, "");
    EXPECT_EQ(typed.Company, "Acme");
    EXPECT_EQ(typed.Input.Porosity, ".3");
    EXPECT_EQ(FieldsOf(typed), FieldsOf(untyped));
    EXPECT_EQ(typed.RowCount, 2);
    EXPECT_TRUE(FormatSampleText(typed).starts_with("# Kolvaro sample\n"));
}

TEST(SampleFileTest, QuotedCells) {
    struct Case {
        const char* Name;
        std::string Text;
        Rows Expected;
    };
    const std::vector<Case> cases{
        {"SpreadsheetQuotes", "\"% Finer\",\"Grain Dia. (mm)\"\n\"0\",\"0.04\"\n", {{"0", "0.04"}}},
        {"SeparatorsInside", "\"1;2\",\"0.1 mm\"\n", {{"1;2", "0.1 mm"}}},
        {"Escapes", "% Finer,Dia\n\"a\\\"b\\\\c\\t\\x01\",x\n", {{"a\"b\\c\t\x01", "x"}}},
        {"EmptyQuoted", "\"\",\"\"\n", {{"", ""}}},
        {"UnclosedIsPlain", "% Finer,Dia\n\"0,0.04\n", {{"\"0", "0.04"}}},
        {"TextAfterQuoteIsPlain", "% Finer,Dia\n\"0\"x,0.04\n", {{"\"0\"x", "0.04"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const SampleRows sample = ParseSampleText(c.Text);
        EXPECT_EQ(sample.Error, "");
        EXPECT_EQ(RowsOf(sample), c.Expected);
    }
}

// Each sample must read back field for field; a table of the texts a paste can put in a field.
TEST(SampleFileTest, FormatReadsBackExactly) {
    struct Case {
        const char* Name;
        SampleRows Sample;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* name, auto fill) {
        SampleRows sample;
        fill(sample);
        cases.push_back({name, sample});
    };
    add("Empty", [](SampleRows&) {});
    add("EightRows", [](SampleRows& s) { s.Input = Testing::EightRowInput(); });
    add("TwentyOneRowsAndEveryField", [](SampleRows& s) {
        for (std::size_t i = 0; i < MaxSieveRows; ++i) {
            s.Input.Percent[i] = std::to_string(i * 5);
            s.Input.Dia[i] = std::to_string(i + 1) + ".5";
        }
        for (std::size_t i = 0; i < SampleFieldCaptions.size(); ++i)
            SampleFieldText(s, i) = "field " + std::to_string(i);
    });
    add("BlankRowsBetweenAndBefore", [](SampleRows& s) {
        s.Input.Percent[1] = "0";
        s.Input.Dia[1] = "0.1";
        s.Input.Dia[3] = "0.2"; // a diameter without its percent
        s.Input.Percent[6] = "100";
        s.Input.Percent[20] = "";
    });
    add("ReportTexts", [](SampleRows& s) {
        s.Company = "Müller & Söhne, \"Bohr\" GmbH";
        s.Address = "# 12, Rue de l'Église; Zürich";
        s.SampleID = "  B-7 ";
        s.SampleInterval = "\"3-4\" m";
        s.SampleDate = "\t2024-05-17\r\nline two\x7F";
        s.Input.Porosity = "\"";
        s.Input.CompactionHazen = "\\x41";
        s.Input.CompactionUma = "粒度 ";
    });
    add("CellsThatAreNoNumbers", [](SampleRows& s) {
        s.Input.Percent[0] = "% Finer";
        s.Input.Dia[0] = "0.1 mm";
        s.Input.Percent[1] = "#4";
        s.Input.Dia[1] = "1,2,5";
        s.Input.Percent[2] = " 1 ";
        s.Input.Dia[2] = "a;b\"c";
        s.Input.Percent[3] = "\xFF\xC3"; // not UTF-8: kept byte for byte
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = FormatSampleText(c.Sample);
        const SampleRows back = ParseSampleText(text);
        EXPECT_EQ(back.Error, "") << text;
        EXPECT_EQ(FieldsOf(back), FieldsOf(c.Sample)) << text;
    }
}

// A decimal comma that a single-line paste left in a field is written as it stands, and is
// named when the file is opened again rather than read as the number before the comma.
TEST(SampleFileTest, SavedDecimalCommaIsNamedOnOpening) {
    SampleRows sample;
    sample.Input.Percent[0] = "0";
    sample.Input.Dia[0] = "0.04";
    sample.Input.Percent[1] = "100";
    sample.Input.Dia[1] = "12,5";
    const std::string text = FormatSampleText(sample);
    EXPECT_EQ(text, "# Kolvaro sample\n% Finer,Grain Dia. (mm)\n0,0.04\n100,\"12,5\"\n");
    EXPECT_EQ(ParseSampleText(text).Error,
              "line 4: \"12,5\" has a decimal comma (read as one only where every line is "
              "separated by semicolons, or every one by tabs, and no number has a decimal point)");
}

// The eight-row sample as the window saves it, and every other text form of it that a lab
// writes, reads as the same eight rows.
TEST(SampleFileTest, EightRowSampleInEveryForm) {
    SampleRows sample;
    sample.Input = Testing::EightRowInput();
    EXPECT_EQ(FormatSampleText(sample), Testing::EightRowSavedText());
    for (const std::string& text :
         {Testing::EightRowSavedText(), Testing::EightRowFileText(), Testing::EightRowFileText(';'),
          Testing::EightRowSpreadsheetText(), Testing::EightRowLabSheetText()}) {
        SCOPED_TRACE(text);
        const SampleRows read = ParseSampleText(text);
        EXPECT_EQ(read.Error, "");
        EXPECT_EQ(RowsOf(read), Testing::EightRowPairs());
    }
}

TEST(SampleFileTest, FormatWritesPlainLinesForPlainTexts) {
    SampleRows sample;
    sample.Company = "Acme, Inc.";
    sample.SampleID = " B-7";
    sample.Input.CompactionUma = "6";
    sample.Input.Percent[0] = "0";
    sample.Input.Dia[0] = "0.04";
    sample.Input.Percent[2] = "100";
    EXPECT_EQ(FormatSampleText(sample), "# Kolvaro sample\n"
                                        "# Company: Acme, Inc.\n"
                                        "# Sample ID: \" B-7\"\n"
                                        "# Compaction (Uma): 6\n"
                                        "% Finer,Grain Dia. (mm)\n"
                                        "0,0.04\n"
                                        ",\n"
                                        "100,\n");
}

} // namespace
} // namespace Kolvaro
