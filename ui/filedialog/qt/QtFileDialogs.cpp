#include "ui/filedialog/qt/QtFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <vector>

namespace Kolvaro {
namespace {

const QString LastFolderKey = QStringLiteral("FileDialogs/LastFolder");

struct NameFilter {
    QString Text;   // as the dialog lists it
    QString Suffix; // given to a name typed without one
};

struct SaveDialog {
    QString Title;
    std::vector<NameFilter> Filters; // the proposed name's extension picks the first shown
};

const SaveDialog& SaveDialogOf(SavedFile what) {
    static const NameFilter Pdf{QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")};
    static const SaveDialog Sample{QStringLiteral("Save Sample As"),
                                   {{QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")},
                                    {QStringLiteral("Text files (*.txt)"), QStringLiteral("txt")}}};
    static const SaveDialog Report{QStringLiteral("Save Report as PDF"), {Pdf}};
    static const SaveDialog Summary{QStringLiteral("Save Summary as PDF"), {Pdf}};
    static const SaveDialog Results{
        QStringLiteral("Export All"),
        {{QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")},
         {QStringLiteral("Excel workbook (*.xlsx)"), QStringLiteral("xlsx")}}};
    static const SaveDialog Curve{QStringLiteral("Save Curve As"),
                                  {{QStringLiteral("PNG picture (*.png)"), QStringLiteral("png")},
                                   {QStringLiteral("SVG picture (*.svg)"), QStringLiteral("svg")},
                                   Pdf}};
    switch (what) {
    case SavedFile::Sample:
        break;
    case SavedFile::ReportPdf:
        return Report;
    case SavedFile::SummaryPdf:
        return Summary;
    case SavedFile::Curve:
        return Curve;
    case SavedFile::Results:
        return Results;
    }
    return Sample;
}

// File names are the file system's bytes; the dialogs show them as the file system decodes them.
QString FromUtf8(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

} // namespace

QtFileDialogs::QtFileDialogs(std::function<std::string()> openSample, const QString& settingsFile)
    : OpenSample(std::move(openSample)),
      Settings(
          settingsFile.isEmpty()
              ? std::make_unique<QSettings>(QStringLiteral("Kolvaro"), QStringLiteral("Kolvaro"))
              : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)) {}

QtFileDialogs::~QtFileDialogs() = default;

QString QtFileDialogs::LastFolder() const {
    return Settings->value(LastFolderKey).toString();
}

DialogStart QtFileDialogs::OpenStartNow() const {
    return OpenStart(OpenSample ? OpenSample() : std::string(), LastFolder().toStdString(),
                     QDir::homePath().toStdString());
}

DialogStart QtFileDialogs::SaveStartNow(SavedFile what, const std::string& samplePath) const {
    return SaveStart(what, samplePath, LastFolder().toStdString(), QDir::homePath().toStdString());
}

void QtFileDialogs::Remember(const QString& chosenPath) {
    Settings->setValue(LastFolderKey, QFileInfo(chosenPath).absolutePath());
    Settings->sync();
}

std::string QtFileDialogs::ChooseToOpen(QWidget* parent) {
    const DialogStart start = OpenStartNow();
    // A folder, never a name: the dialog starts in it with the name box empty.
    QFileDialog dialog(parent, QStringLiteral("Open Sample"), FromUtf8(start.Folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Sample files (*.csv *.txt)"), QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    Remember(path);
    return QFile::encodeName(path).toStdString();
}

std::string QtFileDialogs::ChooseLabFile(QWidget* parent) {
    const DialogStart start = OpenStartNow();
    QFileDialog dialog(parent, QStringLiteral("Import"), FromUtf8(start.Folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Lab files (*.xlsx *.ods *.ags)"), QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    Remember(path);
    return QFile::encodeName(path).toStdString();
}

QString QtFileDialogs::ChooseToSave(QWidget* parent, SavedFile what,
                                    const std::string& samplePath) {
    const SaveDialog& kind = SaveDialogOf(what);
    const DialogStart start = SaveStartNow(what, samplePath);
    QFileDialog dialog(parent, kind.Title, FromUtf8(start.Folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const NameFilter& filter : kind.Filters)
        filters << filter.Text;
    dialog.setNameFilters(filters);
    const QString proposedSuffix = QFileInfo(FromUtf8(start.FileName)).suffix();
    const NameFilter* shown = &kind.Filters.front();
    for (const NameFilter& filter : kind.Filters)
        if (filter.Suffix.compare(proposedSuffix, Qt::CaseInsensitive) == 0)
            shown = &filter;
    dialog.selectNameFilter(shown->Text);
    dialog.setDefaultSuffix(shown->Suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &kind](const QString& text) {
                         for (const NameFilter& filter : kind.Filters)
                             if (filter.Text == text)
                                 dialog.setDefaultSuffix(filter.Suffix);
                     });
    dialog.selectFile(FromUtf8(start.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    Remember(path);
    return path;
}

QString QtFileDialogs::ChooseToSave(QWidget* parent, SavedFile what) {
    return ChooseToSave(parent, what, OpenSample ? OpenSample() : std::string());
}

ChooseSaveFile QtFileDialogs::SaveChooser() {
    return [this](QWidget* parent, SavedFile what) { return ChooseToSave(parent, what); };
}

} // namespace Kolvaro
