// AGS4 files: the rows of the format (quotes, <CONT>, groups), GRAT samples and refusals.

#include "import/Ags4Samples.h"
#include "import/Ags4Text.h"
#include "tests/import/Ags4Fixtures.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Kolvaro {
namespace {

TEST(Ags4Text, ReadsGroupsQuotesAndContinuations) {
    const Ags4File file = ParseAgs4(TwoBoreholes);
    ASSERT_EQ(file.Error, "");
    ASSERT_EQ(file.Groups.size(), 3u);
    const Ags4Group* proj = file.Group("PROJ");
    ASSERT_NE(proj, nullptr);
    ASSERT_EQ(proj->Records.size(), 1u);
    EXPECT_EQ(proj->Field(proj->Records[0], "PROJ_LOC"), "Mill Lane, Northtown");
    EXPECT_EQ(proj->Field(proj->Records[0], "PROJ_CLNT"), "The \"Aqua\" Trust");
    EXPECT_EQ(proj->Records[0].Line, 5);
    const Ags4Group* grat = file.Group("GRAT");
    ASSERT_NE(grat, nullptr);
    EXPECT_EQ(grat->Line, 15);
    EXPECT_EQ(grat->UnitLine, 17);
    EXPECT_EQ(grat->Records.size(), 7u);
    EXPECT_EQ(grat->Types.at(7), "2SF");
}

TEST(Ags4Samples, OneSamplePerKeyWithItsReportTexts) {
    const ImportedSamples samples = ReadAgs4Samples(TwoBoreholes);
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 3u);

    const ImportedSample& first = samples.Samples[0];
    EXPECT_EQ(first.Name, "BH1 1.00 B 3");
    const std::vector<SieveRowText> firstRows = {{"0", "0.063"}, {"40", "0.5"}, {"100", "2"}};
    EXPECT_EQ(first.Rows, firstRows);
    EXPECT_EQ(first.Source, "lines 19-21");
    EXPECT_EQ(first.Texts.Company, "The \"Aqua\" Trust");
    EXPECT_EQ(first.Texts.Address, "BH1, Mill Lane, Northtown");
    EXPECT_EQ(first.Texts.SampleID, "S1");
    EXPECT_EQ(first.Texts.SampleInterval, "1.00\u20131.50 m");
    EXPECT_EQ(first.Texts.SampleDate, "2026-03-04");

    const ImportedSample& second = samples.Samples[1];
    EXPECT_EQ(second.Name, "BH2 2.50 U 1 A");
    EXPECT_EQ(second.Texts.SampleID, "BH2 2.50 U 1 A"); // no SAMP_ID: the name
    EXPECT_EQ(second.Texts.SampleInterval, "2.50 m");   // no SAMP record: the top alone
    EXPECT_EQ(second.Texts.SampleDate, "");
    EXPECT_EQ(second.Rows.size(), 2u);

    const ImportedSample& third = samples.Samples[2];
    EXPECT_EQ(third.Name, "BH1 4.00 B 7");
    EXPECT_EQ(third.Texts.SampleInterval, "4.00\u20134.45 m");
    EXPECT_EQ(third.Source, "lines 24-25");
    const std::vector<SieveRowText> thirdRows = {{"0", "0.2"}, {"100", "5"}};
    EXPECT_EQ(third.Rows, thirdRows);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(Ags4Samples, RefusesWithTheLineNamed) {
    const std::string gratOnly = TwoBoreholes.substr(TwoBoreholes.find("\"GROUP\",\"GRAT\""));
    struct Case {
        const char* Name;
        std::string Text;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"SizeInMicrometres", Replaced(TwoBoreholes, "\"mm\",\"%\"", "\"um\",\"%\""),
         "line 17: GRAT_SIZE is in \"um\"; only mm is read"},
        {"PercentAsFraction", Replaced(TwoBoreholes, "\"mm\",\"%\"", "\"mm\",\"-\""),
         "line 17: GRAT_PERP is in \"-\"; only % is read"},
        {"NoGratGroup", TwoBoreholes.substr(0, TwoBoreholes.find("\"GROUP\",\"GRAT\"")),
         "no GRAT group: the file holds no particle-size results"},
        {"PercentNotANumber", Replaced(TwoBoreholes, "\"0.5\",\"40\"", "\"0.5\",\"n.d.\""),
         "line 21: GRAT_PERP \"n.d.\" is not a number"},
        {"SizeEmpty", Replaced(TwoBoreholes, "\"0.5\",\"40\"", "\"\",\"40\""),
         "line 21: GRAT_SIZE \"\" is not a number"},
        {"NoSizeHeading", Replaced(gratOnly, "\"GRAT_SIZE\"", "\"GRAT_SIZ\""),
         "line 2: the GRAT group has no GRAT_SIZE heading"},
        {"QuoteNotClosed", Replaced(TwoBoreholes, "\"Riverside wells\"", "\"Riverside wells"),
         "line 5: text after the closing quote of field 3"},
        {"LastQuoteNotClosed", "\"GROUP\",\"GRAT\"\n\"HEADING\",\"LOCA_ID\n",
         "line 2: a quoted field does not close"},
        {"FieldCount",
         Replaced(TwoBoreholes, "\"WS\"\r\n\"DATA\",\"BH2\"", "\"WS\",\"\"\r\n\"DATA\",\"BH2\""),
         "line 21: 11 fields where group GRAT has 10 headings"},
        {"UnknownRowType", Replaced(TwoBoreholes, "\"TYPE\",\"ID\",\"X\"", "\"TYP\",\"ID\",\"X\""),
         "line 4: \"TYP\" is not a row type (GROUP, HEADING, UNIT, TYPE, DATA or <CONT>)"},
        {"DataBeforeGroup", "\"DATA\",\"BH1\"\n", "line 1: a DATA row before the first GROUP row"},
        {"ContinuationOfNothing", "\"GROUP\",\"GRAT\"\n\n\"<CONT>\",\"x\"\n",
         "line 3: a <CONT> row continues no row"},
        {"InvalidUtf8", Replaced(TwoBoreholes, "Riverside", "River\xFFside"),
         "line 5: not a text file (invalid UTF-8)"},
        {"GroupTwice", TwoBoreholes + "\r\n\"GROUP\",\"PROJ\"\r\n",
         "line 27: group PROJ is named a second time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ImportedSamples samples = ReadAgs4Samples(c.Text);
        EXPECT_EQ(samples.Error, c.Message);
        EXPECT_TRUE(samples.Samples.empty());
    }
}

TEST(Ags4Samples, KeysThatShareANameAreToldApart) {
    const std::string text =
        "\"GROUP\",\"GRAT\"\n\"HEADING\",\"LOCA_ID\",\"SAMP_TOP\",\"SAMP_ID\",\"SPEC_DPTH\","
        "\"GRAT_SIZE\",\"GRAT_PERP\"\n"
        "\"DATA\",\"BH1\",\"1.00\",\"S1\",\"1.10\",\"1\",\"100\"\n"
        "\"DATA\",\"BH1\",\"1.00\",\"S1\",\"1.20\",\"1\",\"100\"\n"
        "\"DATA\",\"BH1\",\"1.00\",\"S2\",\"1.10\",\"1\",\"100\"\n";
    const ImportedSamples samples = ReadAgs4Samples(text);
    ASSERT_EQ(samples.Error, "");
    ASSERT_EQ(samples.Samples.size(), 3u);
    EXPECT_EQ(samples.Samples[0].Name, "BH1 1.00");
    EXPECT_EQ(samples.Samples[1].Name, "BH1 1.00 S1");
    EXPECT_EQ(samples.Samples[2].Name, "BH1 1.00 S2");
}

TEST(Ags4Samples, RefusesASampleLongerThanTheForm) {
    std::string text = "\"GROUP\",\"GRAT\"\n\"HEADING\",\"LOCA_ID\",\"SAMP_TOP\",\"GRAT_SIZE\","
                       "\"GRAT_PERP\"\n\"UNIT\",\"\",\"m\",\"mm\",\"%\"\n";
    for (int i = 0; i < 22; ++i) {
        text += "\"DATA\",\"BH9\",\"3.00\",\"" + std::to_string(i + 1) + "\",\"" +
                std::to_string(i * 4) + "\"\n";
    }
    const ImportedSamples samples = ReadAgs4Samples(text);
    EXPECT_EQ(samples.Error, "sample \"BH9 3.00\" has 22 rows; at most 21 fit the form");
    EXPECT_TRUE(samples.Samples.empty());
}

} // namespace
} // namespace Kolvaro
