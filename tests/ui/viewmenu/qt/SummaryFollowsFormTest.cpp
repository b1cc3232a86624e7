// The summary window follows the form while it is open, and what it shows is what its Save as
// PDF… and Print write: the page on the screen, the PDF file and the job that the print
// service received (the test's own cupsd) hold the same words in the same places.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <cmath>
#include <memory>

#include "report/qt/LetterPage.h"
#include "report/qt/PrinterQueue.h"
#include "tests/support/CupsServer.h"
#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"
#include "ui/viewmenu/qt/SummaryWindow.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

// Grey levels (0..255) by which a fifth of an inch of two renderings of one page may differ.
constexpr int Alike = 24;

class SummaryFollowsFormTest : public ::testing::Test {
protected:
    SummaryFollowsFormTest()
        : Windows(
              Form, [this](QWidget*, SavedFile) { return Chosen; },
              PrintDevices{[] { return FindPrinterQueue(); }, {}}) {
        Form.SetViewMenuWindows(&Windows.Windows());
        Form.Load();
        EnterRows(Form, EightRowSample);
        Form.TextChanged(Control::Company, "Acme");
        Form.MenuClick(MenuItem::Calc);
        Form.MenuClick(MenuItem::Summary);
        Page = Windows.Summary()->Preview();
        QObject::connect(Page, &QPrintPreviewWidget::paintRequested, [this] { ++Drawn; });
    }

    // The page as the window shows it, drawn from the pictures the preview holds (not from
    // the form), at Dpi.
    QImage Shown() const {
        QImage image(PageSize, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        auto* view = Page->findChild<QGraphicsView*>();
        EXPECT_NE(view, nullptr);
        const QList<QGraphicsItem*> items = view->scene()->items();
        EXPECT_EQ(items.size(), 2) << "two pages: the ten, then the further methods";
        // The first page is the leftmost of the pages side by side.
        QGraphicsItem* first = items.front();
        for (QGraphicsItem* item : items)
            if (item->pos().x() < first->pos().x())
                first = item;
        const QSizeF paper = PreviewPaper();
        view->scene()->render(&painter, QRectF(QPointF(), QSizeF(PageSize)),
                              QRectF(first->pos(), paper));
        return image;
    }

    QSizeF PreviewPaper() const {
        return LetterPageLayout()
            .fullRectPixels(QPrinter(QPrinter::HighResolution).resolution())
            .size();
    }

    // A written PDF's first page at Dpi.
    static QImage Written(const std::string& path) {
        std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
        EXPECT_TRUE(document && document->pages() == 2) << path;
        if (!document || document->pages() < 1)
            return {};
        std::unique_ptr<poppler::page> page(document->create_page(0));
        poppler::page_renderer renderer;
        renderer.set_render_hints(poppler::page_renderer::antialiasing |
                                  poppler::page_renderer::text_antialiasing);
        const poppler::image picture = renderer.render_page(page.get(), Dpi, Dpi);
        QImage image(reinterpret_cast<const uchar*>(picture.const_data()), picture.width(),
                     picture.height(), picture.bytes_per_row(), QImage::Format_ARGB32);
        return image.copy();
    }

    // The largest difference of mean grey between the two pages over blocks of a fifth of an
    // inch: edges drawn a little differently by Qt and poppler stay far below it, a word
    // that one has and the other has not does not.
    static int LargestBlockDifference(const QImage& a, const QImage& b) {
        EXPECT_EQ(a.size(), b.size());
        if (a.size() != b.size())
            return 255;
        const int block = Dpi / 5;
        int largest = 0;
        for (int top = 0; top + block <= a.height(); top += block)
            for (int left = 0; left + block <= a.width(); left += block) {
                long sumA = 0, sumB = 0;
                for (int y = top; y < top + block; ++y)
                    for (int x = left; x < left + block; ++x) {
                        sumA += qGray(a.pixel(x, y));
                        sumB += qGray(b.pixel(x, y));
                    }
                largest =
                    std::max(largest, static_cast<int>(std::abs(sumA - sumB) / (block * block)));
            }
        return largest;
    }

    static constexpr int Dpi = 100;
    const QSize PageSize{850, 1100}; // US Letter at Dpi

    FakeWindowSystem System;
    Form1 Form{System};
    QString Chosen;
    QtViewMenuWindows Windows;
    QPrintPreviewWidget* Page = nullptr;
    int Drawn = 0;
    QTemporaryDir Folder;
};

TEST_F(SummaryFollowsFormTest, EveryReportTextRepaintsThePageAndAnInputHidesIt) {
    for (ControlId field : {Control::Company, Control::Address, Control::SampleID,
                            Control::SampleInterval, Control::SampleDate}) {
        SCOPED_TRACE(Control::Name(field));
        const int before = Drawn;
        Form.TextChanged(field, "Zeta " + Control::Name(field));
        EXPECT_EQ(Drawn, before + 1);
    }
    const int before = Drawn;
    Form.CheckClicked(Control::PrintLogo, false); // the page's logo
    EXPECT_EQ(Drawn, before + 1);
    Form.CheckClicked(Control::PrintChk(2), true); // no part of the page
    EXPECT_EQ(Drawn, before + 1);

    Form.TextChanged(Control::Porosity, "0.3");
    EXPECT_FALSE(Windows.Summary()->isVisible());
    Form.TextChanged(Control::Company, "Hidden Ltd");
    EXPECT_EQ(Drawn, before + 1) << "a hidden window draws when it is shown again";
}

TEST_F(SummaryFollowsFormTest, TheWindowShowsWhatSaveAsPdfAndPrintWrite) {
    const QImage stale = Shown();
    Form.TextChanged(Control::Company, "Muller Bohr GmbH");
    Form.TextChanged(Control::SampleID, "B-7 S2");
    const QImage shown = Shown();

    Chosen = Folder.filePath("summary.pdf");
    ASSERT_EQ(Windows.Summary()->SaveAsPdf(), SummaryOutcome::SavedAsPdf);
    const QImage saved = Written(Chosen.toStdString());
    EXPECT_LT(LargestBlockDifference(shown, saved), Alike);
    EXPECT_GT(LargestBlockDifference(stale, saved), Alike) << "the comparison sees a stale page";

    CupsServer server;
    ASSERT_EQ(server.StartError(), "")
        << "the print test needs its own cupsd (packages cups and printer-driver-cups-pdf)";
    ASSERT_TRUE(server.AddQueue("kolvaro-summary", TestPpd("Letter Borderless", {LetterWhole})))
        << server.Log();
    ASSERT_TRUE(server.SetDefault("kolvaro-summary")) << server.Log();
    ASSERT_EQ(Windows.Summary()->Print(), SummaryOutcome::Printed);
    const std::vector<TestJob> jobs = server.Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_TRUE(server.WaitForJob(jobs[0].Id));
    EXPECT_LT(LargestBlockDifference(shown, Written(server.SpoolFile(jobs[0].Id).string())), Alike);
}

} // namespace
} // namespace Kolvaro
