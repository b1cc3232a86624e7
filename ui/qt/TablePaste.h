#pragma once
// Ctrl+V (the platform's paste keys) in a Percent or Dia field: a clipboard of several lines
// goes to the view-model as a lab table; a single line goes on to the field as before.

#include <QObject>

#include <map>

#include "ui/form/Form1Controls.h"

class QLineEdit;

namespace Kolvaro {

class Form1;

class TablePaste final : public QObject {
public:
    TablePaste(Form1& form, QObject* parent);

    // Watches the field's paste keys; installed after the key preview, so it sees them first.
    void Watch(QLineEdit* field, ControlId id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1& Form;
    std::map<const QObject*, ControlId> Fields;
};

} // namespace Kolvaro
