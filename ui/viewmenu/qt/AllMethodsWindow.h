#pragma once
// View > All Methods: the ten methods of the form and the further methods from the literature
// in one table (AllMethodsTable), sortable by a click on a column's header, with Copy, which
// puts the table as shown on the clipboard as tab-separated text. Enter presses the focused
// button (Copy by default), Esc closes the window.

#include <QWidget>

#include <functional>

#include "calc/CalcState.h"
#include "calc/RunOutcome.h"
#include "ui/viewmenu/AllMethodsTable.h"

class QPushButton;
class QTableView;

namespace Kolvaro {

class AllMethodsItemModel;
class CommandButtonKeys;

inline const QString AllMethodsWindowCaption = QStringLiteral("Kolvaro - All Methods");

class AllMethodsWindow final : public QWidget {
public:
    explicit AllMethodsWindow(QWidget* parent = nullptr);
    ~AllMethodsWindow() override;

    // Shows a successful run's methods, kept in the order last chosen; numbers with separator
    // as their decimal point.
    void SetResults(const CalcState& state, const RunFindings& findings, char separator);
    void SetClosedHandler(std::function<void()> closed) { Closed = std::move(closed); }

    // The table as shown, tab-separated, put on the clipboard.
    void CopyTable();

    const AllMethodsTable& Table() const;
    QTableView* View() const { return TableView; }
    QPushButton* CopyButton() const { return Copy; }
    const CommandButtonKeys& Keyboard() const { return *Keys; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> Closed;
    AllMethodsItemModel* Model = nullptr;
    QTableView* TableView = nullptr;
    QPushButton* Copy = nullptr;
    CommandButtonKeys* Keys = nullptr;
};

} // namespace Kolvaro
