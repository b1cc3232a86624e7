#include "ui/samples/qt/SamplesWindow.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "report/qt/SystemReportLocale.h"
#include "resources/pictures/Pictures.h"
#include "ui/viewmenu/qt/AccessibleRoles.h"
#include "ui/viewmenu/qt/CommandButtonKeys.h"

namespace Kolvaro {

// The list's rows for a QTableView.
class SampleListItemModel final : public QAbstractTableModel {
public:
    explicit SampleListItemModel(const SampleList& list, QObject* parent)
        : QAbstractTableModel(parent), List(list) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(List.Count());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : SampleColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const auto column = static_cast<SampleColumn>(index.column());
        const auto row = static_cast<std::size_t>(index.row());
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return QString::fromStdString(List.Cell(row, column, Separator));
        if (role == Qt::TextAlignmentRole &&
            (column == SampleColumn::Rows || column == SampleColumn::KMean))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= SampleColumnCount)
            return QAbstractTableModel::headerData(section, orientation, role);
        return QString::fromUtf8(SampleColumnCaptions[static_cast<std::size_t>(section)]);
    }

    void Refresh() {
        beginResetModel();
        Separator = SystemReportLocale().DecimalSeparator;
        endResetModel();
    }

private:
    const SampleList& List;
    char Separator = '.';
};

SamplesWindow::SamplesWindow(SamplesWindowModel& model, ChooseExportFile chooseFile,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), Model(model), ChooseFile(std::move(chooseFile)) {
    SetAccessibleRole(*this, QAccessible::Window);
    setWindowTitle(SamplesWindowCaption);
    setWindowIcon(WindowIcon());
    Items = new SampleListItemModel(Model.List(), this);
    TableView = new QTableView;
    TableView->setModel(Items);
    TableView->setAccessibleName(QStringLiteral("Samples"));
    TableView->setAccessibleDescription(
        QStringLiteral("The samples of the imported lab file: name, depth, rows, and after "
                       "Calculate All the K mean and the methods it is over. Enter or a "
                       "double-click shows the sample in the form."));
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableView->setSelectionMode(QAbstractItemView::SingleSelection);
    TableView->setWordWrap(false);
    TableView->verticalHeader()->hide();
    TableView->verticalHeader()->setDefaultSectionSize(TableView->fontMetrics().height() + 6);
    TableView->horizontalHeader()->setStretchLastSection(true);
    connect(TableView, &QTableView::doubleClicked, this, [this] { ShowChosen(); });

    Show = new QPushButton(QStringLiteral("&Show"));
    Show->setAccessibleDescription(QStringLiteral("Fills the form with the chosen sample"));
    Calculate = new QPushButton(QStringLiteral("Calculate &All"));
    Calculate->setAccessibleDescription(
        QStringLiteral("Runs every sample and shows its K mean, or why it failed"));
    Export = new QPushButton(QStringLiteral("&Export All\u2026"));
    Export->setAccessibleDescription(
        QStringLiteral("Writes every sample's results to one CSV file or Excel workbook"));
    connect(Show, &QPushButton::clicked, this, [this] { ShowChosen(); });
    connect(Calculate, &QPushButton::clicked, this, [this] { CalculateAll(); });
    connect(Export, &QPushButton::clicked, this, [this] { ExportAll(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Show);
    buttons->addStretch();
    buttons->addWidget(Calculate);
    buttons->addWidget(Export);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TableView, 1);
    layout->addLayout(buttons);
    Keys = new CommandButtonKeys(*this, {Show, Calculate, Export}, Show);
    resize(QSize(760, 360).boundedTo(screen()->availableGeometry().size() * 0.9));
    Model.SetView(this);
}

SamplesWindow::~SamplesWindow() {
    Model.SetView(nullptr);
}

void SamplesWindow::ListChanged() {
    const int current = TableView->currentIndex().row();
    Items->Refresh();
    TableView->resizeColumnsToContents();
    const int row = current >= 0 && current < Items->rowCount() ? current : 0;
    if (Items->rowCount() > 0)
        TableView->selectRow(row);
}

void SamplesWindow::ShowWindow() {
    show();
    raise();
    activateWindow();
    TableView->setFocus();
}

void SamplesWindow::ShowChosen() {
    const QModelIndex current = TableView->currentIndex();
    if (current.isValid())
        Model.Choose(static_cast<std::size_t>(current.row()));
}

void SamplesWindow::CalculateAll() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Model.CalculateAll();
    QGuiApplication::restoreOverrideCursor();
}

void SamplesWindow::ExportAll() {
    if (!ChooseFile || Model.List().Count() == 0)
        return;
    const std::string path = ChooseFile(this, Model.List().File());
    if (!path.empty())
        Model.ExportAll(path);
}

} // namespace Kolvaro
