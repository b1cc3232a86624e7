// Tables of masses retained through the one sieve-table reader: a sample file's (and a pasted
// table's) "Sieve (mm)" and "Retained (g)" read as % finer, with the pan, its diameter and the
// refusals.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "samplefile/SampleFile.h"
#include "samplefile/SieveTable.h"

namespace Kolvaro {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>; // % Finer, diameter

Rows RowsOf(const SampleRows& sample) {
    Rows rows;
    for (int i = 0; i < sample.RowCount; ++i)
        rows.emplace_back(sample.Input.Percent[static_cast<std::size_t>(i)],
                          sample.Input.Dia[static_cast<std::size_t>(i)]);
    return rows;
}

TEST(SieveTableMasses, SampleFileOfMassesReadsAsPercentFiner) {
    struct Case {
        const char* Name;
        const char* Text;
        std::optional<double> Pan;
        Rows Expected;
        const char* Note;
    } cases[] = {
        {"PanNamedLast", "Sieve (mm),Retained (g)\n4,0\n2,30\n1,40\n0.5,20\nPan,10\n", std::nullopt,
         Rows{{"0", "0.25"}, {"10", "0.5"}, {"30", "1"}, {"70", "2"}, {"100", "4"}},
         "Total mass 100 g; pan taken at 0.25 mm (half the finest sieve)"},
        {"FinestFirstColumnsSwappedPanAsZero",
         "# Sample ID: S-7\nRetained (g);Sieve (mm)\n10;0\n20;0,5\n40;1\n30;2\n0;4\n", std::nullopt,
         Rows{{"0", "0.25"}, {"10", "0.5"}, {"30", "1"}, {"70", "2"}, {"100", "4"}},
         "Total mass 100 g; pan taken at 0.25 mm (half the finest sieve)"},
        {"PanDiameterGiven", "Sieve (mm),Mass retained\n2,0\n1,50\npan,50\n", 0.1,
         Rows{{"0", "0.1"}, {"50", "1"}, {"100", "2"}}, "Total mass 100 g"},
        {"EmptyPan", "Sieve (mm),Retained (g)\n2,0\n1,50\n0.5,50\nPan,0\n", std::nullopt,
         Rows{{"0", "0.5"}, {"50", "1"}, {"100", "2"}}, "Total mass 100 g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const SampleRows sample = ParseSampleText(c.Text, c.Pan);
        ASSERT_EQ(sample.Error, "");
        EXPECT_EQ(RowsOf(sample), c.Expected);
        EXPECT_EQ(sample.Note, c.Note);
    }
    EXPECT_EQ(ParseSampleText("# Sample ID: S-7\nRetained (g);Sieve (mm)\n10;0\n0;4\n").SampleID,
              "S-7");
}

// The window holds % finer once a file of masses is opened: saving it over that file must
// read back as those rows, never as masses under the file's "Retained (g)" header.
TEST(SieveTableMasses, SavedOverAFileOfMassesReadsBackAsPercentFiner) {
    const std::string masses = "# Sample ID: S-7\nSieve (mm),Retained (g)\n2,0\n1,50\nPan,50\n";
    const SampleRows opened = ParseSampleText(masses);
    ASSERT_EQ(opened.Error, "");
    const std::string saved = FormatSampleTextLike(opened, masses);
    const SampleRows again = ParseSampleText(saved);
    ASSERT_EQ(again.Error, "") << saved;
    EXPECT_EQ(RowsOf(again), RowsOf(opened)) << saved;
    EXPECT_EQ(again.Note, "") << saved;
    EXPECT_EQ(again.SampleID, "S-7");
}

TEST(SieveTableMasses, Refusals) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Error;
    } cases[] = {
        {"NoPan", "Sieve (mm),Retained (g)\n2,0\n1,50\n",
         "no pan row: add the mass in the pan as a row \"Pan\" (or size 0), 0 g when it is empty"},
        {"NegativeMass", "Sieve (mm),Retained (g)\n2,0\n1,-5\nPan,1\n",
         "line 3: retained mass \"-5\" is negative"},
        {"NotANumber", "Sieve (mm),Retained (g)\n2,0\n1,n.d.\nPan,1\n",
         "line 3: retained mass \"n.d.\" is not a number"},
        {"DecimalCommaAmongCommas", "Sieve (mm),Retained (g)\n2,0\n\"0,5\",1\nPan,1\n",
         "line 3: \"0,5\" has a decimal comma (read as one only where every line is separated "
         "by semicolons, or every one by tabs, and no number has a decimal point)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSampleText(c.Text).Error, c.Error) << c.Name;
    const SampleRows zero = ParseSampleText("Sieve (mm),Retained (g)\n2,0\n1,0\nPan,0\n");
    EXPECT_NE(zero.Error, "");
}

TEST(SieveTableMasses, PercentColumnsAreNotMasses) {
    // "% Retained" is a percentage, and a table with "% Finer" is read as ever.
    const std::vector<SieveTableLine> lines =
        LinesOf("Sieve (mm),% Retained,% Passing\n2,0,100\n0.1,100,0\n");
    const SieveTable table = ReadSieveTable(lines);
    EXPECT_FALSE(table.Masses.has_value());
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[0].Percent, "0");
    EXPECT_EQ(table.Rows[0].Dia, "0.1");
    const SieveTable masses = ReadSieveTable(LinesOf("Sieve (mm)\tWeight (g)\n1\t5\nPan\t5\n"));
    ASSERT_TRUE(masses.Masses.has_value());
    EXPECT_EQ(masses.Masses->TotalMass, 10.0);
}

} // namespace
} // namespace Kolvaro
