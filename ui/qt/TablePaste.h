#pragma once
// Every paste into a numeric field goes to the view-model (Form1::Paste): the platform's paste
// keys (Ctrl+V, Shift+Insert), the context menu's Paste and the middle button's paste of the
// selection. What the view-model hands back the field inserts at its cursor.

#include <QClipboard>
#include <QObject>

#include <map>

#include "ui/form/Form1Controls.h"

class QAction;
class QContextMenuEvent;
class QLineEdit;

namespace Kolvaro {

class Form1;

class TablePaste final : public QObject {
public:
    TablePaste(Form1& form, QObject* parent);

    // Watches the field's paste routes; installed after the key preview, so it sees the paste
    // keys first.
    void Watch(QLineEdit* field, ControlId id);
    // The Paste item of a field's standard context menu.
    static bool IsPasteAction(const QAction& action);
    // The paste of the clipboard's text (mode: the clipboard or the selection) into the field.
    void PasteInto(QLineEdit& field, QClipboard::Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContextMenu(QLineEdit& field, const QContextMenuEvent& event);

    Form1& Form;
    std::map<const QObject*, ControlId> Fields;
};

} // namespace Kolvaro
