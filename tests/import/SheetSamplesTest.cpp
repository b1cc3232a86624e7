// Samples laid out on a sheet: one per sheet, several side by side, masses retained, and the
// cells that are refused, each named by sheet and reference.

#include "import/SheetSamples.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Kolvaro {
namespace {

SheetCell Number(const char* text) {
    return {SheetCell::Kind::Number, text};
}
SheetCell Text(const char* text) {
    return {SheetCell::Kind::Text, text};
}

// A sheet from rows of cells, "" leaving a cell empty; a cell starting with '=' is a stored
// number, every other cell a text.
SheetCells SheetOf(const char* name, const std::vector<std::vector<std::string>>& rows) {
    SheetCells sheet;
    sheet.Name = name;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& cell = rows[r][c];
            if (cell.empty()) {
                continue;
            }
            sheet.Put({int(r), int(c)},
                      cell.front() == '=' ? Number(cell.c_str() + 1) : Text(cell.c_str()));
        }
    }
    return sheet;
}

using Rows = std::vector<SieveRowText>;

TEST(SheetSamples, OneSampleCaptionsInEitherOrder) {
    const SheetCells sheet = SheetOf("Lab 7", {
                                                  {"Sieve (mm)", "% Passing"},
                                                  {"=2", "=100"},
                                                  {"=0.5", "=42.5"},
                                                  {"", ""},
                                                  {"=7.4999999999999997E-2", "=0"},
                                              });
    const ImportedSamples samples = SamplesOfSheet(sheet);
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 1u);
    EXPECT_EQ(samples.Samples[0].Name, "Lab 7");
    EXPECT_EQ(samples.Samples[0].Source, "Lab 7!A1:B5");
    const Rows expected = {{"0", "0.075"}, {"42.5", "0.5"}, {"100", "2"}};
    EXPECT_EQ(samples.Samples[0].Rows, expected);
}

TEST(SheetSamples, SeveralSideBySideUnderTheirNames) {
    SheetCells sheet = SheetOf("Sheet1", {
                                             {"S-1", "", "", "S-2"},
                                             {"% Finer", "Dia (mm)", "", "% Finer", "Dia (mm)"},
                                             {"=0", "=0.1", "", "=0", "=0.2"},
                                             {"=100", "=1", "", "=55", "=0.4"},
                                             {"", "", "", " 100 ", "=3"},
                                         });
    sheet.Merged.push_back({{0, 0}, {0, 1}});
    sheet.Merged.push_back({{0, 3}, {0, 4}});
    const ImportedSamples samples = SamplesOfSheet(sheet);
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 2u);
    EXPECT_EQ(samples.Samples[0].Name, "S-1");
    EXPECT_EQ(samples.Samples[0].Texts.SampleID, "S-1");
    EXPECT_EQ(samples.Samples[0].Rows, (Rows{{"0", "0.1"}, {"100", "1"}}));
    EXPECT_EQ(samples.Samples[1].Name, "S-2");
    EXPECT_EQ(samples.Samples[1].Source, "Sheet1!D1:E5");
    EXPECT_EQ(samples.Samples[1].Rows, (Rows{{"0", "0.2"}, {"55", "0.4"}, {"100", "3"}}));
}

TEST(SheetSamples, PairsWithoutNamesOrCaptions) {
    const SheetCells sheet = SheetOf("Sheet1", {
                                                   {"=0", "=0.1", "=0", "=0.3"},
                                                   {"=100", "=2", "=100", "=4"},
                                               });
    const ImportedSamples samples = SamplesOfSheet(sheet);
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 2u);
    EXPECT_EQ(samples.Samples[0].Name, "Sheet1 A:B");
    EXPECT_EQ(samples.Samples[1].Name, "Sheet1 C:D");
    EXPECT_EQ(samples.Samples[1].Rows, (Rows{{"0", "0.3"}, {"100", "4"}}));
}

TEST(SheetSamples, ATitleNamesTheSampleAndANoteBesideItIsNone) {
    const SheetCells sheet = SheetOf("Sheet1", {
                                                   {"Lab 7, boring 3", "", "", "checked: JB"},
                                                   {"Dia (mm)", "% Finer"},
                                                   {"=1", "=100"},
                                                   {"=0.1", "=0"},
                                               });
    const ImportedSamples samples = SamplesOfSheet(sheet);
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 1u);
    EXPECT_EQ(samples.Samples[0].Name, "Lab 7, boring 3");
    EXPECT_EQ(samples.Samples[0].Rows, (Rows{{"0", "0.1"}, {"100", "1"}}));
}

TEST(SheetSamples, MassesRetainedWithTheirPan) {
    const SheetCells sheet = SheetOf("Masses", {
                                                   {"Sieve (mm)", "Retained (g)"},
                                                   {"=2", "=0"},
                                                   {"=1", "=20"},
                                                   {"=0.5", "=30"},
                                                   {"=0.25", "=40"},
                                                   {"Pan", "=10"},
                                               });
    const ImportedSamples samples = SamplesOfSheet(sheet);
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 1u);
    EXPECT_EQ(samples.Samples[0].Rows,
              (Rows{{"0", "0.125"}, {"10", "0.25"}, {"50", "0.5"}, {"80", "1"}, {"100", "2"}}));
    EXPECT_EQ(samples.Samples[0].Note,
              "Total mass 100 g; pan taken at 0.125 mm (half the finest sieve)");
    // The masses as the sheet gives them, for the sample to keep; the pan's diameter given.
    const SampleRows rows = ToSampleRows(samples.Samples[0]);
    ASSERT_TRUE(rows.Masses.has_value());
    EXPECT_EQ(rows.Masses->Rows.size(), 5u);
    EXPECT_EQ(rows.Masses->Rows.back().Sieve, "Pan");
    EXPECT_EQ(rows.Masses->Rows.back().Retained, "10");
    EXPECT_EQ(rows.Masses->PanDiameter, "");
    EXPECT_EQ(rows.MassesNote, "From masses retained, total 100 g; the pan's 0 % row at 0.125 mm, "
                               "half the finest sieve, assumed.");
    const ImportedSamples given = SamplesOfSheet(sheet, 0.2);
    ASSERT_EQ(given.Error, "");
    EXPECT_EQ(given.Samples[0].Rows.front(), (SieveRowText{"0", "0.2"}));
    EXPECT_EQ(given.Samples[0].Note, "Total mass 100 g");
    EXPECT_EQ(given.Samples[0].Masses->PanDiameter, "0.2");
    EXPECT_EQ(SamplesOfSheet(sheet, 0.25).Error,
              "the pan's diameter 0.25 mm must be above 0 and below the finest sieve, 0.25 mm");
}

TEST(SheetSamples, RefusesWithSheetAndCellNamed) {
    SheetCells formula = SheetOf("Sheet1", {{"=0", "=0.1"}, {"", "=1"}});
    formula.Put({1, 0}, {SheetCell::Kind::FormulaWithoutValue, ""});
    std::vector<std::vector<std::string>> long22;
    for (int i = 0; i < 22; ++i) {
        long22.push_back({"=" + std::to_string(i), "=" + std::to_string(i + 1)});
    }
    struct Case {
        const char* Name;
        SheetCells Sheet;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"TextInTheData",
         SheetOf("Sheet1", {{"% Finer", "Dia"},
                            {"=0", "=0.1"},
                            {"=10", "=0.2"},
                            {"=20", "=0.3"},
                            {"=30", "=0.4"},
                            {"=40", "=0.5"},
                            {"=50", "n.d."}}),
         "Sheet1!B7: \"n.d.\" is not a number"},
        {"FormulaWithoutResult", formula,
         "Sheet1!A2: a formula without a stored result (open the file in its spreadsheet "
         "program and save it)"},
        {"CaptionUnknown", SheetOf("Sheet1", {{"Depth", "Dia"}, {"=0", "=0.1"}}),
         "Sheet1!A1: \"Depth\" names no column that is read (% Finer, a diameter in mm or a "
         "mass retained in g)"},
        {"TwoPercentColumns", SheetOf("Sheet1", {{"% Finer", "% Passing"}, {"=0", "=0.1"}}),
         "Sheet1!A1: the captions \"% Finer\" and \"% Passing\" are not a diameter with % Finer "
         "or with a mass retained"},
        {"NoNumbers", SheetOf("Notes", {{"to do"}}), "Notes: the sheet holds no numbers"},
        {"MassesWithoutPan",
         SheetOf("Sheet1", {{"Sieve (mm)", "Retained (g)"}, {"=2", "=5"}, {"=1", "=4"}}),
         "no pan row: add the mass in the pan as a row \"Pan\" (or size 0), 0 g when it is empty"},
        {"NegativeMass",
         SheetOf("Sheet1", {{"Sieve (mm)", "Retained (g)"}, {"=2", "=-5"}, {"Pan", "=4"}}),
         "Sheet1!A2:B2: retained mass \"-5\" is negative"},
        {"MoreRowsThanTheForm", SheetOf("Long", long22),
         "sample \"Long\" has 22 rows; at most 21 fit the form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ImportedSamples samples = SamplesOfSheet(c.Sheet);
        EXPECT_EQ(samples.Error, c.Message);
        EXPECT_TRUE(samples.Samples.empty());
    }
}

} // namespace
} // namespace Kolvaro
