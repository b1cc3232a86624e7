#pragma once
// Roles that a screen reader announces for widgets that Qt would present as a nameless
// "filler": a window of the View menu ("frame"), the curve ("chart"), the summary page.

#include <QAccessible>

class QWidget;

namespace Kolvaro {

enum class AccessibleChildren {
    Shown,
    Hidden, // drawing machinery inside a picture, of no use to a listener
};

// Gives widget the role; call before the widget is put in a window or shown, since Qt keeps
// the first accessible object it makes for a widget.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role,
                       AccessibleChildren children = AccessibleChildren::Shown);

} // namespace Kolvaro
