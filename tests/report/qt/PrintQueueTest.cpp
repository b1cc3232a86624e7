// File > Print through a real print service: the test's own cupsd with queues of different
// papers and printable areas. What the program sent is read back from the spool with poppler.

#include <QDate>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QTemporaryDir>

#include <poppler-document.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "calc/NumberText.h"
#include "report/ReportLayout.h"
#include "report/qt/PdfReport.h"
#include "report/qt/PrintCommand.h"
#include "report/qt/PrinterQueue.h"
#include "report/qt/SystemReportLocale.h"
#include "tests/support/CupsServer.h"
#include "tests/support/PdfPages.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

namespace Layout = ReportLayout;

// Poppler's word boxes come from the fonts' own ascent and descent, which differ a little
// from Qt's line metrics; 0.03 in is well under the smallest gap of the layout.
constexpr double LayoutTolerance = 0.03; // inches
// The printed page and the zero-margin reference are drawn alike; only rounding to the
// 1440-dpi grid and poppler's arithmetic part them.
constexpr double ShiftTolerance = 0.002; // inches
constexpr double PaperTolerance = 0.5;   // points

const std::string Queue = "kolvaro-test";
const char* const Epoch = "1715904000"; // 2024-05-17

// A fresh print service for every test; a service that cannot start fails the test.
class PrintService : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SOURCE_DATE_EPOCH", Epoch, 1);
        Server = std::make_unique<CupsServer>();
        ASSERT_EQ(Server->StartError(), "")
            << "the print tests need their own cupsd (packages cups and printer-driver-cups-pdf)";
    }
    void TearDown() override {
        Server.reset();
        unsetenv("SOURCE_DATE_EPOCH");
    }

    // A default printer on whole Letter paper.
    void AddDefaultQueue() {
        ASSERT_TRUE(Server->AddQueue(Queue, TestPpd("Letter Borderless", {LetterWhole})))
            << Server->Log();
        ASSERT_TRUE(Server->SetDefault(Queue)) << Server->Log();
    }

    std::unique_ptr<CupsServer> Server;
};

// Hazen, Slichter and Zunker, ticked out of order.
// The system's print service, with a PDF choice that is always cancelled.
PrintDevices ThePrintService() {
    return SystemPrintDevices([] { return QString(); });
}

ReportInput ThreeMethods() {
    ReportInput input = FormTexts();
    input.PrintChk[Zunker] = true;
    input.PrintChk[Hazen] = true;
    input.PrintChk[Slichter] = true;
    return input;
}
const char* const PageTitles[] = {"HAZEN", "SLICHTER", "ZUNKER"};

struct PaperSize {
    double Width = 0.0; // points
    double Height = 0.0;
};

std::vector<PaperSize> PaperSizes(const std::string& path) {
    std::vector<PaperSize> sizes;
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
    if (!document)
        return sizes;
    for (int i = 0; i < document->pages(); ++i) {
        std::unique_ptr<poppler::page> page(document->create_page(i));
        const poppler::rectf box = page->page_rect(poppler::media_box);
        sizes.push_back({box.width(), box.height()});
    }
    return sizes;
}

// The first word with this text whose left end is near x, or null.
const PdfWord* WordAt(const PdfPages& pdf, int page, const std::string& text, double left) {
    for (const PdfWord& word : pdf.Pages.at(static_cast<std::size_t>(page)))
        if (word.Text == text && std::abs(word.Left - left) < LayoutTolerance)
            return &word;
    return nullptr;
}

struct QueueCase {
    const char* Name;
    std::vector<TestPaper> Papers; // the first is the default
};

void PrintTo(const QueueCase& queue, std::ostream* out) {
    *out << queue.Name;
}

class PrintOnQueue : public PrintService, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(PrintOnQueue, PagesOnTheDefaultPaperFromThePrintableAreasCorner) {
    const QueueCase& queue = GetParam();
    const TestPaper& paper = queue.Papers.front();
    ASSERT_TRUE(Server->AddQueue(Queue, TestPpd(queue.Name, queue.Papers))) << Server->Log();
    ASSERT_TRUE(Server->AddQueue("other", TestPpd("A5 Borderless", {A5Whole}))) << Server->Log();
    ASSERT_TRUE(Server->SetDefault(Queue)) << Server->Log();

    const std::optional<PrinterQueue> found = FindPrinterQueue();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name, Queue);
    EXPECT_TRUE(found->AcceptingJobs);
    EXPECT_FALSE(found->Stopped);

    CalcState state = Calculated(EightRowInput());
    RecordingWindow window;
    EXPECT_EQ(RunPrintCommand(ThreeMethods(), state, window, ThePrintService()),
              PrintOutcome::Printed);
    EXPECT_TRUE(window.Messages.empty());

    const std::vector<TestJob> jobs = Server->Jobs();
    ASSERT_EQ(jobs.size(), 1u) << "one job for the whole report";
    EXPECT_EQ(jobs[0].Printer, Queue);
    EXPECT_EQ(jobs[0].Title, "Kolvaro report");
    const std::optional<TestJob> done = Server->WaitForJob(jobs[0].Id);
    ASSERT_TRUE(done) << Server->Log();
    EXPECT_EQ(done->State, IPP_JSTATE_COMPLETED) << Server->Log();

    const std::string sent = Server->SpoolFile(jobs[0].Id).string();
    const std::vector<PaperSize> sizes = PaperSizes(sent);
    ASSERT_EQ(sizes.size(), 3u);
    for (const PaperSize& size : sizes) {
        EXPECT_NEAR(size.Width, paper.Width, PaperTolerance);
        EXPECT_NEAR(size.Height, paper.Height, PaperTolerance);
    }

    // The same pages on whole Letter paper: every word where that puts it, moved by the
    // printable area's offset.
    QTemporaryDir folder;
    const QString referencePath = folder.filePath("reference.pdf");
    CalcState referenceState = Calculated(EightRowInput());
    RecordingWindow referenceWindow;
    ASSERT_EQ(PrintReportToPdf(referencePath.toStdString(), referenceState, ThreeMethods(),
                               SystemReportLocale(), referenceWindow),
              PdfOutcome::Written);
    const PdfPages reference = PdfPages::Load(referencePath.toStdString());
    const PdfPages printed = PdfPages::Load(sent);
    ASSERT_EQ(printed.Pages.size(), 3u);
    ASSERT_EQ(reference.Pages.size(), 3u);

    const double dx = paper.Left / 72.0; // inches
    const double dy = paper.Top / 72.0;
    const std::string date = SystemShortDate(QDate(2024, 5, 17));
    const int methods[] = {Hazen, Slichter, Zunker};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(std::string("page ") + PageTitles[page]);
        const auto& words = printed.Pages[static_cast<std::size_t>(page)];
        const auto& expected = reference.Pages[static_cast<std::size_t>(page)];
        // Poppler may list the words of a formula in another order once they moved.
        EXPECT_EQ(words.size(), expected.size());
        for (const PdfWord& want : expected) {
            const bool found = std::any_of(words.begin(), words.end(), [&](const PdfWord& word) {
                return word.Text == want.Text &&
                       std::abs(word.Left - (want.Left + dx)) < ShiftTolerance &&
                       std::abs(word.Top - (want.Top + dy)) < ShiftTolerance;
            });
            EXPECT_TRUE(found) << want.Text << " at " << want.Left + dx << ", " << want.Top + dy;
        }

        // The method's sheet, in method order: its title lies right of and below the corner.
        const PdfWord* title = printed.Find(page, PageTitles[page]);
        ASSERT_NE(title, nullptr);
        EXPECT_GT(title->Left, Layout::SheetOrigin.X + dx);
        EXPECT_GT(title->Top, Layout::SheetOrigin.Y + dy);
        const PdfWord* referenceTitle = reference.Find(page, PageTitles[page]);
        ASSERT_NE(referenceTitle, nullptr);
        EXPECT_NEAR(title->Left - (Layout::SheetOrigin.X + dx),
                    referenceTitle->Left - Layout::SheetOrigin.X, ShiftTolerance);

        // The fixed items of the layout table.
        const PdfWord* dateWord = printed.Find(page, date);
        ASSERT_NE(dateWord, nullptr) << date;
        EXPECT_NEAR(dateWord->Right, Layout::DateRightEdge + dx, LayoutTolerance);
        EXPECT_NEAR(dateWord->Top, Layout::HeaderTop + dy, LayoutTolerance);
        const PdfWord* heading = printed.Find(page, "HYDRAULIC");
        ASSERT_NE(heading, nullptr);
        EXPECT_NEAR(heading->Left, Layout::LeftMargin + dx, LayoutTolerance);
        EXPECT_NEAR(heading->Top, Layout::TitleTop + dy, LayoutTolerance);
        const PdfWord* k = WordAt(printed, page, "K", Layout::KLabelX + dx);
        ASSERT_NE(k, nullptr);
        EXPECT_NEAR(k->Top, Layout::KLineTop + dy, LayoutTolerance);
        const std::string value = FormatScientific(state.Methods.Method(methods[page]).K);
        const PdfWord* kValue = WordAt(printed, page, value, Layout::KValueX + dx);
        ASSERT_NE(kValue, nullptr) << value;
        EXPECT_NEAR(kValue->Top, Layout::KLineTop + dy, LayoutTolerance);
        // The logo's name stands inside the logo's box.
        const PdfWord* logo = printed.Find(page, "Brevant");
        ASSERT_NE(logo, nullptr);
        EXPECT_GT(logo->Left, Layout::LogoBox.X + dx);
        EXPECT_LT(logo->Right, Layout::LogoBox.X + Layout::LogoBox.Width + dx);
        EXPECT_GT(logo->Top, Layout::LogoBox.Y + dy);
        EXPECT_LT(logo->Bottom, Layout::LogoBox.Y + Layout::LogoBox.Height + dy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Queues, PrintOnQueue,
    ::testing::Values(QueueCase{"LetterBorderless", {LetterWhole, A4WithMargins}},
                      QueueCase{"LetterQuarterByHalfInchMargins",
                                {LetterWithMargins, A4WithMargins}},
                      QueueCase{"A4", {A4WithMargins, LetterWhole}},
                      QueueCase{"NoA4LegalByDefault", {LegalWithMargins, LetterWhole}}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.Name); });

TEST_F(PrintService, QueueGivesItsDefaultOrientation) {
    ASSERT_TRUE(Server->AddQueue(Queue, TestPpd("Letter Margins", {LetterWithMargins})))
        << Server->Log();
    const std::optional<PrinterQueue> portrait = FindPrinterQueue(Queue);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->PageLayout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(portrait->PageLayout.margins(QPageLayout::Point), QMarginsF(18, 36, 18, 36));

    ASSERT_TRUE(Server->Run({"lpadmin", "-p", Queue, "-o", "orientation-requested-default=4"}))
        << Server->Log();
    const std::optional<PrinterQueue> landscape = FindPrinterQueue(Queue);
    ASSERT_TRUE(landscape);
    EXPECT_EQ(landscape->PageLayout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(landscape->PageLayout.fullRect(QPageLayout::Point), QRectF(0, 0, 792, 612));
    // The sheet turned a quarter to the left: its top edge is the page's left edge.
    EXPECT_EQ(landscape->PageLayout.margins(QPageLayout::Point), QMarginsF(36, 18, 36, 18));
}

TEST_F(PrintService, NoPrinterAsksForThePdf) {
    CalcState state = Calculated(EightRowInput());
    RecordingWindow window;
    window.Answer = MessageBoxCode::AnswerNo;
    EXPECT_EQ(RunPrintCommand(ThreeMethods(), state, window, ThePrintService()),
              PrintOutcome::NotPrinted);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].Text, NoPrinterQuestion);
    EXPECT_EQ(window.Messages[0].Title, "NO PRINTER");
    EXPECT_TRUE(Server->Jobs().empty());
}

TEST_F(PrintService, StoppedPrinterKeepsTheJobAndSaysSo) {
    AddDefaultQueue();
    ASSERT_TRUE(Server->Run({"cupsdisable", Queue}));
    CalcState state = Calculated(EightRowInput());
    RecordingWindow window;
    EXPECT_EQ(RunPrintCommand(ThreeMethods(), state, window, ThePrintService()),
              PrintOutcome::WaitingInQueue);
    ASSERT_EQ(window.Messages.size(), 1u);
    const std::vector<TestJob> jobs = Server->Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(window.Messages[0].Text, "The printer kolvaro-test is stopped; the report waits in "
                                       "its queue as job " +
                                           std::to_string(jobs[0].Id) +
                                           ". It prints when the printer is started again.");
    EXPECT_EQ(window.Messages[0].Title, "PRINTER STOPPED");
    EXPECT_EQ(window.Messages[0].Style, MessageBoxCode::OkOnly | MessageBoxCode::Exclamation);
    EXPECT_EQ(jobs[0].State, IPP_JSTATE_PENDING);

    // Started again, the printer prints the waiting report.
    ASSERT_TRUE(Server->Run({"cupsenable", Queue}));
    const std::optional<TestJob> done = Server->WaitForJob(jobs[0].Id);
    ASSERT_TRUE(done) << Server->Log();
    EXPECT_EQ(done->State, IPP_JSTATE_COMPLETED);
    EXPECT_EQ(PdfPages::Load(Server->SpoolFile(jobs[0].Id).string()).Pages.size(), 3u);
}

// A printer that does not take the job: named with the reason, and the PDF offered instead.
struct RefusalCase {
    const char* Name;
    // Done to the queue after the command found it and before the job is sent; or, when
    // BeforeLookup, before the command looks.
    std::vector<std::string> Command;
    bool BeforeLookup;
    const char* Text;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.Name;
}

class PrinterRefusal : public PrintService, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrinterRefusal, IsNamedAndThePdfOffered) {
    const RefusalCase& refusal = GetParam();
    AddDefaultQueue();
    if (refusal.BeforeLookup) {
        ASSERT_TRUE(Server->Run(refusal.Command)) << Server->Log();
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    const PrintDevices devices{[&] {
                                   std::optional<PrinterQueue> found = FindPrinterQueue();
                                   if (!refusal.BeforeLookup) {
                                       EXPECT_TRUE(Server->Run(refusal.Command)) << Server->Log();
                                   }
                                   return found;
                               },
                               [&] { return pdf; }};
    CalcState state = Calculated(EightRowInput());
    RecordingWindow window;
    window.Answer = MessageBoxCode::AnswerYes;
    EXPECT_EQ(RunPrintCommand(ThreeMethods(), state, window, devices), PrintOutcome::SavedAsPdf);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].Text,
              std::string(refusal.Text) + " Save the report as a PDF file instead?");
    EXPECT_EQ(window.Messages[0].Title, "PRINTER ERROR");
    EXPECT_EQ(window.Messages[0].Style, MessageBoxCode::YesNo | MessageBoxCode::Question);
    EXPECT_EQ(PdfPages::Load(pdf.toStdString()).Pages.size(), 3u);
    for (const TestJob& job : Server->Jobs())
        EXPECT_NE(job.State, IPP_JSTATE_COMPLETED) << "job " << job.Id << " printed";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PrinterRefusal,
    ::testing::Values(RefusalCase{"RejectsJobs",
                                  {"cupsreject", Queue},
                                  true,
                                  "The printer kolvaro-test does not accept jobs."},
                      RefusalCase{"RejectsJobsOnceFound",
                                  {"cupsreject", Queue},
                                  false,
                                  "The printer kolvaro-test does not accept jobs."},
                      RefusalCase{"VanishesOnceFound",
                                  {"lpadmin", "-x", Queue},
                                  false,
                                  "The printer kolvaro-test no longer exists."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Kolvaro::Testing
