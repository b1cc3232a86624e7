// The one file dialog of the windows, run for real on the offscreen platform: where it starts,
// what it proposes and offers, what it returns, and the last folder kept between runs.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/QtTestEnvironment.h"
#include "ui/filedialog/qt/QtFileDialogs.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

// What the dialog showed when it opened.
struct Shown {
    QString Title;
    QString Folder;
    QString Name; // in the name box
    QStringList Filters;
    QString SelectedFilter;
};

// Answers the next file dialog: records what it shows, then lets answer act on it (choose a
// filter, type a name, accept or reject).
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(QFileDialog&)> answer) : Answer(std::move(answer)) {
        Poll.setInterval(10);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            Poll.stop();
            const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            Seen = {dialog->windowTitle(), dialog->directory().absolutePath(),
                    name != nullptr ? name->text() : QStringLiteral("<no name box>"),
                    dialog->nameFilters(), dialog->selectedNameFilter()};
            Answer(*dialog);
        });
        Poll.start();
    }

    Shown Seen;

private:
    std::function<void(QFileDialog&)> Answer;
    QTimer Poll;
};

// The dialog's own accept, through QDialog's public slot, as its Save button calls it.
void Accept(QFileDialog& dialog) {
    static_cast<QDialog&>(dialog).accept();
}

void TypeAndAccept(QFileDialog& dialog, const QString& name) {
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    Accept(dialog);
}

class QtFileDialogsTest : public ::testing::Test {
protected:
    QtFileDialogsTest() {
        for (const char* folder : {"samples", "last", "home"})
            QDir(Root.path()).mkpath(QString::fromLatin1(folder));
        OldHome = qgetenv("HOME");
        qputenv("HOME", At("home").toLocal8Bit());
    }
    ~QtFileDialogsTest() override { qputenv("HOME", OldHome); }

    QString At(const QString& relative) const { return QDir(Root.path()).filePath(relative); }

    QTemporaryDir Root;
    QByteArray OldHome;
    std::string OpenSample;
    QString SettingsFile = At("settings.ini");
    QtFileDialogs Dialogs{[this] { return OpenSample; }, SettingsFile};
};

TEST_F(QtFileDialogsTest, SaveStartsBesideTheOpenSampleNamedAfterIt) {
    OpenSample = At("samples/BH-3.csv").toStdString();
    DialogAnswer answer([](QFileDialog& dialog) { Accept(dialog); });
    EXPECT_EQ(Dialogs.ChooseToSave(nullptr, SavedFile::SummaryPdf), At("samples/BH-3 summary.pdf"));
    EXPECT_EQ(answer.Seen.Title, "Save Summary as PDF");
    EXPECT_EQ(answer.Seen.Folder, At("samples"));
    EXPECT_EQ(answer.Seen.Name, "BH-3 summary.pdf");
    EXPECT_EQ(answer.Seen.Filters, QStringList{"PDF document (*.pdf)"});
    EXPECT_EQ(Dialogs.LastFolder(), At("samples"));
}

TEST_F(QtFileDialogsTest, NameTypedWithoutExtensionGetsTheChosenFilters) {
    struct Case {
        const char* Name;
        SavedFile What;
        QString Filter; // chosen in the dialog; empty: as proposed
        QString Typed;
        QString Returned;
    };
    const Case cases[] = {
        {"curve as proposed", SavedFile::Curve, {}, "c1", "c1.png"},
        {"curve as SVG", SavedFile::Curve, "SVG picture (*.svg)", "c2", "c2.svg"},
        {"curve as PDF", SavedFile::Curve, "PDF document (*.pdf)", "c3", "c3.pdf"},
        {"curve, own extension kept", SavedFile::Curve, {}, "c4.svg", "c4.svg"},
        {"report", SavedFile::ReportPdf, {}, "r", "r.pdf"},
        {"sample as text", SavedFile::Sample, "Text files (*.txt)", "s", "s.txt"},
        {"sample as proposed", SavedFile::Sample, {}, "t", "t.csv"},
        {"results as proposed", SavedFile::Results, {}, "x1", "x1.csv"},
        {"results as a workbook", SavedFile::Results, "Excel workbook (*.xlsx)", "x2", "x2.xlsx"},
    };
    OpenSample = At("samples/BH-3.csv").toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogAnswer answer([&c](QFileDialog& dialog) {
            if (!c.Filter.isEmpty()) {
                dialog.selectNameFilter(c.Filter);
                emit dialog.filterSelected(c.Filter);
            }
            TypeAndAccept(dialog, c.Typed);
        });
        EXPECT_EQ(Dialogs.ChooseToSave(nullptr, c.What), At("samples/" + c.Returned));
    }
}

TEST_F(QtFileDialogsTest, SampleSaveOffersTheSampleFiltersFirst) {
    OpenSample = At("samples/old.txt").toStdString();
    DialogAnswer answer([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(Dialogs.ChooseToSave(nullptr, SavedFile::Sample), "");
    EXPECT_EQ(answer.Seen.Name, "old.txt");
    EXPECT_EQ(answer.Seen.Filters, (QStringList{"CSV files (*.csv)", "Text files (*.txt)"}));
    EXPECT_EQ(answer.Seen.SelectedFilter, "Text files (*.txt)") << "the file's own kind";
    EXPECT_EQ(Dialogs.LastFolder(), "") << "a cancelled dialog leaves no folder";
}

TEST_F(QtFileDialogsTest, ImportOffersTheLabFilesFirstAndStartsBesideTheOpenSample) {
    OpenSample = At("samples/old.txt").toStdString();
    DialogAnswer answer([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(Dialogs.ChooseLabFile(nullptr), "");
    EXPECT_EQ(answer.Seen.Title, "Import");
    EXPECT_EQ(answer.Seen.Folder, At("samples"));
    EXPECT_EQ(answer.Seen.Name, "");
    EXPECT_EQ(answer.Seen.Filters,
              (QStringList{"Lab files (*.xlsx *.ods *.ags)", "All files (*)"}));
    EXPECT_EQ(answer.Seen.SelectedFilter, "Lab files (*.xlsx *.ods *.ags)");
}

// With no sample open: home first; after a choice, the folder chosen, also in the next run.
TEST_F(QtFileDialogsTest, OpenStartsInTheLastFolderUsedElseHomeWithAnEmptyName) {
    {
        DialogAnswer answer([](QFileDialog& dialog) { dialog.reject(); });
        EXPECT_EQ(Dialogs.ChooseToOpen(nullptr), "");
        EXPECT_EQ(answer.Seen.Title, "Open Sample");
        EXPECT_EQ(answer.Seen.Folder, At("home"));
        EXPECT_EQ(answer.Seen.Name, "") << "a folder, never a name, in the name box";
        EXPECT_EQ(answer.Seen.Filters,
                  (QStringList{"Sample files (*.csv *.txt)", "All files (*)"}));
        EXPECT_EQ(answer.Seen.SelectedFilter, "Sample files (*.csv *.txt)");
    }
    {
        DialogAnswer answer([this](QFileDialog& dialog) {
            dialog.setDirectory(At("last"));
            TypeAndAccept(dialog, QStringLiteral("report.pdf"));
        });
        EXPECT_EQ(Dialogs.ChooseToSave(nullptr, SavedFile::ReportPdf), At("last/report.pdf"));
        EXPECT_EQ(answer.Seen.Name, "Kolvaro report.pdf");
    }
    QtFileDialogs nextRun([] { return std::string(); }, SettingsFile);
    DialogAnswer answer([](QFileDialog& dialog) { dialog.reject(); });
    nextRun.ChooseToOpen(nullptr);
    EXPECT_EQ(answer.Seen.Folder, At("last"));
}

} // namespace
} // namespace Kolvaro
