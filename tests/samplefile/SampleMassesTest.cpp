// A sample file of masses retained kept as masses: read with its pan diameter, written back
// as the lab wrote it, and the pan's field line.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "samplefile/SampleFile.h"

namespace Kolvaro {
namespace {

const SampleRows Read(const std::string& text, std::optional<double> pan = std::nullopt) {
    SampleRows rows = ParseSampleText(text, pan);
    EXPECT_EQ(rows.Error, "") << text;
    return rows;
}

// The file as read, then the texts the window would give it.
std::string Rewritten(const std::string& original, const SampleMasses& masses,
                      const Sample& fields) {
    return FormatMassesTextLike(fields, masses, original);
}

TEST(SampleMasses, AFileOfMassesWritesBackByteForByte) {
    const char* files[] = {
        "Sieve (mm),Retained (g)\n9.5,0\n4.75,10\n0.075,30\nPan,10\n",
        "# lab sheet 7\r\n# Sample ID: BH-2\r\n\r\nRetained (g);Sieve (mm)\r\n10;0\r\n"
        "20;0,5\r\n40;1\r\n",
        "\xEF\xBB\xBFSieve (mm)\tWeight (g)\n2\t0\n1\t5\n  pan\t5\n",
        "# Pan Diameter (mm): 0.03\n# Company: Acme\nSieve (mm),Mass retained\n0.075,1\n0,2\n",
    };
    for (const std::string file : files) {
        SCOPED_TRACE(file);
        const SampleRows read = Read(file);
        ASSERT_TRUE(read.Masses.has_value());
        EXPECT_EQ(Rewritten(file, *read.Masses, read), file);
    }
}

TEST(SampleMasses, ThePanDiameterAndTheFieldsGetLinesOfTheirOwnAndTheTableStays) {
    const std::string file = "# Sample ID: S1\nSieve (mm),Retained (g)\n2,0\n1,50\nPan,50\n";
    const SampleRows read = Read(file);
    ASSERT_TRUE(read.Masses.has_value());
    EXPECT_EQ(read.Masses->PanDiameter, "");
    EXPECT_EQ(read.Input.Dia[0], "0.5");

    struct Case {
        const char* Name;
        std::string Pan;
        std::string Company;
        std::string Expected;
    } cases[] = {
        {"PanGiven", "0.1", "",
         "# Sample ID: S1\n# Pan Diameter (mm): 0.1\nSieve (mm),Retained (g)\n2,0\n1,50\n"
         "Pan,50\n"},
        {"PanAndCompany", "0.25", "Acme",
         "# Sample ID: S1\n# Company: Acme\n# Pan Diameter (mm): 0.25\nSieve (mm),Retained "
         "(g)\n2,0\n1,50\nPan,50\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SampleMasses masses = *read.Masses;
        masses.PanDiameter = c.Pan;
        Sample fields = read;
        fields.Company = c.Company;
        const std::string text = Rewritten(file, masses, fields);
        EXPECT_EQ(text, c.Expected);
        const SampleRows back = Read(text);
        ASSERT_TRUE(back.Masses.has_value());
        EXPECT_EQ(*back.Masses, masses);
        EXPECT_EQ(back.Input.Dia[0], c.Pan);
        EXPECT_EQ(back.Company, c.Company);
        // And the assumed diameter again: the pan's line goes.
        masses.PanDiameter.clear();
        EXPECT_EQ(Rewritten(text, masses, back).find("Pan Diameter"), std::string::npos);
    }
}

TEST(SampleMasses, MassesOfNoFileAreWrittenInTheProgramsOwnForm) {
    SampleMasses masses{{{"2", "0", ""}, {"1", "12.5", ""}, {"Pan", "7.5", ""}}, "0.2"};
    Sample fields;
    fields.SampleID = "B 7";
    const std::string text = FormatMassesText(fields, masses);
    EXPECT_EQ(text, "# Kolvaro sample\n# Sample ID: B 7\n# Pan Diameter (mm): 0.2\n"
                    "Sieve (mm),Retained (g)\n2,0\n1,12.5\nPan,7.5\n");
    EXPECT_EQ(Read(text).Masses, masses);
    EXPECT_EQ(Read(text).SampleID, "B 7");
    // A file that no longer holds these masses is written anew rather than patched.
    EXPECT_EQ(FormatMassesTextLike(fields, masses, "Sieve (mm),Retained (g)\n2,0\nPan,1\n"), text);
}

TEST(SampleMasses, ThePanDiameterLineIsReadForMassesOnly) {
    const std::string masses = "# Pan Diameter (mm): 0.2\nSieve (mm),Retained (g)\n1,5\nPan,5\n";
    EXPECT_EQ(Read(masses).Input.Dia[0], "0.2");
    EXPECT_EQ(Read(masses).Note, "Total mass 10 g");
    EXPECT_EQ(Read(masses).MassesNote,
              "From masses retained, total 10 g; the pan's 0 % row at 0.2 mm, as given.");
    // The option overrides the file's line.
    EXPECT_EQ(Read(masses, 0.3).Input.Dia[0], "0.3");
    EXPECT_EQ(Read(masses, 0.3).Masses->PanDiameter, "0.3");
    EXPECT_EQ(Read("Sieve (mm),Retained (g)\n1,5\nPan,5\n").MassesNote,
              "From masses retained, total 10 g; the pan's 0 % row at 0.5 mm, half the finest "
              "sieve, assumed.");

    struct Refusal {
        const char* Text;
        const char* Error;
    } refusals[] = {
        {"# Pan Diameter (mm): fine\nSieve (mm),Retained (g)\n1,5\nPan,5\n",
         "the pan's diameter \"fine\" is not a number"},
        {"# pan diameter (MM): 1\nSieve (mm),Retained (g)\n1,5\nPan,5\n",
         "the pan's diameter 1 mm must be above 0 and below the finest sieve, 1 mm"},
        {"# Pan Diameter (mm): -0.1\nSieve (mm),Retained (g)\n1,5\nPan,5\n",
         "the pan's diameter -0.1 mm must be above 0 and below the finest sieve, 1 mm"},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(ParseSampleText(r.Text).Error, r.Error) << r.Text;

    // Before a table of % finer the line is a comment: read past, and kept on a rewrite.
    const std::string finer = "# Pan Diameter (mm): fine\n% Finer,Grain Dia. (mm)\n0,0.1\n100,2\n";
    const SampleRows read = Read(finer);
    EXPECT_FALSE(read.Masses.has_value());
    EXPECT_EQ(read.Note, "");
    EXPECT_EQ(FormatSampleTextLike(read, finer), finer);
}

} // namespace
} // namespace Kolvaro
