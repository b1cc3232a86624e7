#include "ui/viewmenu/qt/AllMethodsWindow.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "resources/pictures/Pictures.h"
#include "ui/viewmenu/qt/AccessibleRoles.h"
#include "ui/viewmenu/qt/CommandButtonKeys.h"

namespace Kolvaro {

// The table's rows for a QTableView; a click on a header sorts the view-model's rows.
class AllMethodsItemModel final : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(Table.Rows().size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : AllMethodsColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const AllMethodsRow& row = Table.Rows()[static_cast<std::size_t>(index.row())];
        const auto column = static_cast<AllMethodsColumn>(index.column());
        if (role == Qt::DisplayRole)
            return QString::fromStdString(row.Cells[static_cast<std::size_t>(index.column())]);
        if (role == Qt::TextAlignmentRole &&
            (column == AllMethodsColumn::K || column == AllMethodsColumn::KDay ||
             column == AllMethodsColumn::De))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= AllMethodsColumnCount)
            return QAbstractTableModel::headerData(section, orientation, role);
        return QString::fromStdString(Table.Headers()[static_cast<std::size_t>(section)]);
    }
    void sort(int column, Qt::SortOrder order) override {
        if (column < 0 || column >= AllMethodsColumnCount)
            return;
        SortColumn = column;
        SortOrder = order;
        emit layoutAboutToBeChanged();
        Table.SortBy(static_cast<AllMethodsColumn>(column), order == Qt::AscendingOrder);
        emit layoutChanged();
    }

    void Fill(const CalcState& state, const RunFindings& findings, char separator) {
        beginResetModel();
        Table.Fill(state, findings, separator);
        Table.SortBy(static_cast<AllMethodsColumn>(SortColumn), SortOrder == Qt::AscendingOrder);
        endResetModel();
    }

    AllMethodsTable Table;

private:
    int SortColumn = 0;
    Qt::SortOrder SortOrder = Qt::AscendingOrder;
};

AllMethodsWindow::AllMethodsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetAccessibleRole(*this, QAccessible::Window);
    setWindowTitle(AllMethodsWindowCaption);
    setWindowIcon(WindowIcon());
    Model = new AllMethodsItemModel;
    Model->setParent(this);
    TableView = new QTableView;
    TableView->setModel(Model);
    TableView->setAccessibleName(QStringLiteral("All methods"));
    TableView->setAccessibleDescription(
        QStringLiteral("The ten methods of the form, then the further methods from the "
                       "literature: K, the diameter used, the range verdict, its reason and "
                       "the source. A click on a column's header sorts by it."));
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableView->setWordWrap(false);
    TableView->verticalHeader()->hide();
    // Rows one line of text high, so that all twenty fit the window.
    TableView->verticalHeader()->setDefaultSectionSize(TableView->fontMetrics().height() + 6);
    TableView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    TableView->horizontalHeader()->setStretchLastSection(true);
    TableView->setSortingEnabled(true);

    Copy = new QPushButton(QStringLiteral("&Copy"));
    Copy->setAccessibleDescription(
        QStringLiteral("Copies the table as shown, as tab-separated text"));
    connect(Copy, &QPushButton::clicked, this, [this] { CopyTable(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TableView, 1);
    layout->addLayout(buttons);
    Keys = new CommandButtonKeys(*this, {Copy}, Copy);
    Copy->setFocus();
    // No larger than nine tenths of what the screen leaves free, so that on a small screen the
    // whole window and its button stay in reach.
    resize(QSize(1100, 480).boundedTo(screen()->availableGeometry().size() * 0.9));
}

AllMethodsWindow::~AllMethodsWindow() = default;

void AllMethodsWindow::SetResults(const CalcState& state, const RunFindings& findings,
                                  char separator) {
    Model->Fill(state, findings, separator);
    TableView->resizeColumnsToContents();
}

void AllMethodsWindow::CopyTable() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Model->Table.TabSeparated()));
}

const AllMethodsTable& AllMethodsWindow::Table() const {
    return Model->Table;
}

void AllMethodsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (Closed)
        Closed();
}

} // namespace Kolvaro
