// A sample written back in the form of the file it came from: comments, unknown field lines,
// separator, header, decimal commas, line ends and order stay; every text reads back exactly.

#include <gtest/gtest.h>

#include "samplefile/SampleFields.h"
#include "samplefile/SampleFile.h"

namespace Kolvaro {
namespace {

Sample Read(const std::string& text) {
    const SampleRows rows = ParseSampleText(text);
    EXPECT_EQ(rows.Error, "") << text;
    return rows;
}

struct RewriteCase {
    const char* Name;
    std::string Original;
    // The edit made in the form: field index in form order (0 Company .. 7; 8+ is a row's
    // Percent, Dia as 8 + 2 * row and 9 + 2 * row) and its new text.
    std::vector<std::pair<int, std::string>> Edits;
    std::string Expected;
};

std::string& Text(Sample& sample, int index) {
    if (index < 0)
        return sample.WaterTemperature;
    if (index < 8)
        return SampleFieldText(sample, static_cast<std::size_t>(index));
    const auto row = static_cast<std::size_t>((index - 8) / 2);
    return (index - 8) % 2 == 0 ? sample.Input.Percent[row] : sample.Input.Dia[row];
}

TEST(SampleFileRewrite, KeepsTheFilesFormAndTakesTheEdits) {
    const std::vector<RewriteCase> cases{
        {"UnchangedIsByteForByte",
         "# Lab sheet 12\n# Driller: J. Doe\n# Sample ID: B-7\n\nGrain Dia. (mm);% Finer\n"
         "0.1;0\n# sieve 2 repeated\n0.4;100\n",
         {},
         "# Lab sheet 12\n# Driller: J. Doe\n# Sample ID: B-7\n\nGrain Dia. (mm);% Finer\n"
         "0.1;0\n# sieve 2 repeated\n0.4;100\n"},
        {"SemicolonsCommentsAndAnEditedField",
         "# Lab sheet 12\n# Driller: J. Doe\n# sample id: B-7\n% Finer;Grain Dia. (mm)\n"
         "0;0.1\n# note\n100;0.4\n",
         {{2, "B-8"}, {9, "0.12"}, {0, "Acme"}},
         "# Lab sheet 12\n# Driller: J. Doe\n# Sample ID: B-8\n# Company: Acme\n"
         "% Finer;Grain Dia. (mm)\n0;0.12\n# note\n100;0.4\n"},
        {"MoreRowsFollowTheLastRowFewerAreLeftOut",
         "% Finer\tGrain Dia. (mm)\n0\t0.1\n100\t0.4\n# end of sheet\n",
         {{12, "100"}, {13, "0.8"}, {10, "50"}},
         "% Finer\tGrain Dia. (mm)\n0\t0.1\n50\t0.4\n100\t0.8\n# end of sheet\n"},
        {"LargestSieveFirstStaysSo",
         "# from the lab\nSieve (mm),% Passing\n0.4,100\n0.2,40\n0.1,0\n",
         {{11, "0.25"}},
         "# from the lab\nSieve (mm),% Passing\n0.4,100\n0.25,40\n0.1,0\n"},
        {"DecimalCommasCrLfAndByteOrderMark",
         "\xEF\xBB\xBF# Labor\r\n0;0,1\r\n100;0,4\r\n",
         {{11, "0.45"}},
         "\xEF\xBB\xBF# Labor\r\n0;0,1\r\n100;0,45\r\n"},
        {"WaterTemperatureLineTakesItsText",
         "# Water Temperature (°C): 10\n# Company: Acme\n0,0.1\n100,0.4\n",
         {{-1, "12.5"}},
         "# Water Temperature (°C): 12.5\n# Company: Acme\n0,0.1\n100,0.4\n"},
        {"AnEmptiedFieldLineGoes",
         "# Company: Acme\n# Sample ID: B-7\n0,0.1\n100,0.4\n",
         {{0, ""}},
         "# Sample ID: B-7\n0,0.1\n100,0.4\n"},
        {"ARowTheHeaderCannotHoldGetsTheFormsHeader",
         "# four columns\nSieve No.;Size;% Retained;Percent\n200;0.075;0;0\n4;4.75;12;100\n",
         {{9, "0.08"}},
         "# four columns\n% Finer;Grain Dia. (mm)\n0;0.08\n100;4.75\n"},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Sample sample = Read(c.Original);
        for (const auto& [index, text] : c.Edits)
            Text(sample, index) = text;
        const std::string written = FormatSampleTextLike(sample, c.Original);
        EXPECT_EQ(written, c.Expected);
        EXPECT_EQ(Read(written), sample);
    }
}

// Texts that no file's form can hold as they stand still read back, in the program's own form
// where need be.
TEST(SampleFileRewrite, EverySampleReadsBackWhateverTheFile) {
    const std::vector<std::string> originals{"# Company: A\n0;0.1\n100;0.4\n",
                                             "0 0.1\n100 0.4\n",
                                             "% Passing\n100\n0\n",
                                             "0\t0,1\n100\t0,4\n",
                                             "not a sample\x01\n",
                                             "",
                                             "# Company: A\n# Company: B\n0,1\n"};
    Sample odd;
    odd.Company = "  spaced, \"quoted\"  ";
    odd.Input.Porosity = "0,3x";
    odd.Input.Percent[0] = "#1";
    odd.Input.Dia[0] = "";
    odd.Input.Dia[2] = "0.5 mm";
    odd.Input.Percent[20] = "100";
    Sample descending;
    descending.Input.Percent = {"100", "50", "0"};
    descending.Input.Dia = {"0.4", "0.2", "0.1"};
    for (const std::string& original : originals)
        for (const Sample& sample : {odd, descending, Sample{}}) {
            SCOPED_TRACE(original);
            const SampleRows read = ParseSampleText(FormatSampleTextLike(sample, original));
            EXPECT_EQ(read.Error, "");
            EXPECT_EQ(static_cast<const Sample&>(read), sample);
        }
}

} // namespace
} // namespace Kolvaro
