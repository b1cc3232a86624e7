// kolvaro-calc's report options: the --methods list and the PDF path of each sample.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/report/ReportPlan.h"

namespace Kolvaro::Testing {
namespace {

std::vector<int> Ticked(const MethodChoice& choice) {
    std::vector<int> methods;
    for (int i = 1; i <= 10; ++i)
        if (choice.PrintChk[static_cast<std::size_t>(i)])
            methods.push_back(i);
    return methods;
}

TEST(ReportPlan, MethodList) {
    struct Case {
        const char* Name;
        const char* List;
        bool UmaFactor;
        std::vector<int> Methods;
        const char* Error;
    } cases[] = {
        {"Numbers", "8,2", false, {2, 8}, ""},
        {"BlanksAndRepeats", " 1 , 10,1 ", false, {1, 10}, ""},
        {"AllWithoutUmaFactor", "all", false, {1, 2, 3, 4, 5, 6, 7, 8, 10}, ""},
        {"AllWithUmaFactor", "all", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ""},
        {"UmaWithFactor", "9", true, {9}, ""},
        {"UmaWithoutFactor",
         "9",
         false,
         {},
         "--methods: Uma (9) can be printed only with --uma-factor"},
        {"Empty", "", false, {}, "No methods selected to print !"},
        {"OnlyCommas", ",,", false, {}, "No methods selected to print !"},
        {"JustPastTheLast",
         "11",
         false,
         {},
         "--methods: \"11\" is not a method number 1..10 or all"},
        {"Zero", "0", false, {}, "--methods: \"0\" is not a method number 1..10 or all"},
        {"Word", "hazen", false, {}, "--methods: \"hazen\" is not a method number 1..10 or all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const MethodChoice choice = ParseMethodList(c.List, c.UmaFactor);
        EXPECT_EQ(choice.Error, c.Error);
        if (choice.Error.empty()) {
            EXPECT_EQ(Ticked(choice), c.Methods);
        }
    }
}

TEST(ReportPlan, PdfPathPerSample) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "kolvaro-report-plan-test";
    fs::create_directories(folder);
    const std::string dir = folder.string();

    const ReportPaths one = PlanReportPaths("/tmp/a.pdf", {"s.csv"});
    EXPECT_EQ(one.Pdf, std::vector<std::string>{"/tmp/a.pdf"});
    const ReportPaths standardInput = PlanReportPaths("/tmp/a.pdf", {});
    EXPECT_EQ(standardInput.Pdf, std::vector<std::string>{"/tmp/a.pdf"});
    const ReportPaths intoFolder = PlanReportPaths(dir, {"x/s1.csv"});
    EXPECT_EQ(intoFolder.Pdf, std::vector<std::string>{(folder / "s1.pdf").string()});

    const ReportPaths several = PlanReportPaths(dir, {"x/s1.csv", "y/s2.txt", "-"});
    EXPECT_EQ(several.Error, "");
    EXPECT_EQ(several.Pdf,
              (std::vector<std::string>{(folder / "s1.pdf").string(), (folder / "s2.pdf").string(),
                                        (folder / "standard-input.pdf").string()}));

    EXPECT_EQ(PlanReportPaths(dir, {"x/s.csv", "y/s.txt"}).Error,
              "--report: two samples would both be written to " + (folder / "s.pdf").string());
    EXPECT_EQ(PlanReportPaths("/tmp/a.pdf", {"a.csv", "b.csv"}).Error,
              "--report: with several FILEs, /tmp/a.pdf must be an existing folder");
    fs::remove_all(folder);
}

} // namespace
} // namespace Kolvaro::Testing
