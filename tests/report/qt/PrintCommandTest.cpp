// File > Print with no printer: the PDF question, the save, and the messages.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <optional>

#include "report/qt/PrintCommand.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfPages.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

struct NoPrinter {
    int PrinterLookups = 0;
    int FileChoices = 0;
    QString Chosen;

    PrintDevices Devices() {
        return {[this] {
                    ++PrinterLookups;
                    return std::optional<PrinterQueue>();
                },
                [this] {
                    ++FileChoices;
                    return Chosen;
                }};
    }
};

ReportInput TwoMethods() {
    ReportInput input = FormTexts();
    input.PrintChk[Slichter] = true;
    input.PrintChk[USBR] = true;
    return input;
}

TEST(PrintCommand, NoBoxTickedLooksForNoPrinter) {
    NoPrinter devices;
    RecordingWindow window;
    CalcState state = Calculated(EightRowInput());
    EXPECT_EQ(RunPrintCommand(FormTexts(), state, window, devices.Devices()),
              PrintOutcome::NoMethods);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].Text, "\r\n\r\nNo methods selected to print !");
    EXPECT_EQ(devices.PrinterLookups, 0);
    EXPECT_EQ(devices.FileChoices, 0);
}

TEST(PrintCommand, WithoutPrinterYesSavesTheSamePagesAsPdf) {
    QTemporaryDir folder;
    NoPrinter devices;
    devices.Chosen = folder.filePath("lab report.pdf");
    RecordingWindow window;
    window.Answer = MessageBoxCode::AnswerYes;
    CalcState state = Calculated(EightRowInput());
    EXPECT_EQ(RunPrintCommand(TwoMethods(), state, window, devices.Devices()),
              PrintOutcome::SavedAsPdf);

    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].Text,
              "No printer is available. Save the report as a PDF file instead?");
    EXPECT_EQ(window.Messages[0].Style, MessageBoxCode::YesNo | MessageBoxCode::Question);
    const PdfPages pdf = PdfPages::Load(devices.Chosen.toStdString());
    ASSERT_EQ(pdf.Pages.size(), 2u);
    EXPECT_NE(pdf.Find(0, "SLICHTER"), nullptr);
    EXPECT_NE(pdf.Find(1, "USBR"), nullptr);
}

TEST(PrintCommand, WithoutPrinterNoWritesNothing) {
    NoPrinter devices;
    RecordingWindow window;
    window.Answer = MessageBoxCode::AnswerNo;
    CalcState state = Calculated(EightRowInput());
    EXPECT_EQ(RunPrintCommand(TwoMethods(), state, window, devices.Devices()),
              PrintOutcome::NotPrinted);
    EXPECT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(devices.FileChoices, 0);
}

TEST(PrintCommand, PdfThatCannotBeWrittenIsNamedInTheError) {
    QTemporaryDir folder;
    NoPrinter devices;
    devices.Chosen = folder.filePath("no such folder/report.pdf");
    RecordingWindow window;
    window.Answer = MessageBoxCode::AnswerYes;
    CalcState state = Calculated(EightRowInput());
    EXPECT_EQ(RunPrintCommand(TwoMethods(), state, window, devices.Devices()),
              PrintOutcome::PdfFailed);

    ASSERT_EQ(window.Messages.size(), 2u);
    EXPECT_EQ(window.Messages[1].Text, "\r\n\r\nThe report could not be written to the file " +
                                           devices.Chosen.toStdString() +
                                           ": No such file or directory.");
    EXPECT_EQ(window.Messages[1].Title, "ERROR");
    EXPECT_FALSE(QFileInfo::exists(devices.Chosen));
}

TEST(PrintCommand, PdfWriteThatFailsGetsTheErrorBoxWithTheCause) {
    QTemporaryDir folder;
    const QString earlier = folder.filePath("earlier report.pdf");
    {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the earlier report");
    }
    struct Case {
        const char* Name;
        QString Path;
        rlim_t FileSizeLimit; // bytes; 0: none
        std::string Cause;
    };
    // A full device made here, never the system's own.
    const QString full = folder.filePath("full");
    ASSERT_EQ(::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    const Case cases[] = {
        {"FullDevice", full, 0, "No space left on device"},
        {"FullInTheMiddleOfTheFile", earlier, 8192, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NoPrinter devices;
        devices.Chosen = c.Path;
        RecordingWindow window;
        window.Answer = MessageBoxCode::AnswerYes;
        CalcState state = Calculated(EightRowInput());
        std::optional<FileSizeLimit> limit;
        if (c.FileSizeLimit > 0)
            limit.emplace(c.FileSizeLimit);
        EXPECT_EQ(RunPrintCommand(TwoMethods(), state, window, devices.Devices()),
                  PrintOutcome::PdfFailed);
        limit.reset();

        ASSERT_EQ(window.Messages.size(), 2u);
        const std::string text = "The report could not be written to the file " +
                                 c.Path.toStdString() + ": " + c.Cause + ".";
        EXPECT_EQ(window.Messages[1].Text, "\r\n\r\n" + text);
        EXPECT_EQ(window.Messages[1].Title, "ERROR");
        EXPECT_EQ(window.Messages[1].Style, MessageBoxCode::OkOnly | MessageBoxCode::Exclamation);
        EXPECT_EQ(state.MessageText, "\r\n\r\n" + text);
    }
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the earlier report") << "the earlier file stays as it was";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"earlier report.pdf"});
}

} // namespace
} // namespace Kolvaro::Testing
