#include "ui/viewmenu/qt/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace Kolvaro {

namespace {

constexpr const char* RoleProperty = "kolvaroAccessibleRole";
constexpr const char* HiddenChildrenProperty = "kolvaroAccessibleChildrenHidden";

class RoleAccessible final : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role, bool hideChildren)
        : QAccessibleWidget(widget, role), HideChildren(hideChildren) {}

    int childCount() const override { return HideChildren ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return HideChildren ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return HideChildren ? -1 : QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return HideChildren ? nullptr : QAccessibleWidget::childAt(x, y);
    }

private:
    bool HideChildren;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget*>(object),
                              static_cast<QAccessible::Role>(role.toInt()),
                              object->property(HiddenChildrenProperty).toBool());
}

} // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role, AccessibleChildren children) {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessible);
        return true;
    }();
    (void)installed;
    widget.setProperty(RoleProperty, static_cast<int>(role));
    widget.setProperty(HiddenChildrenProperty, children == AccessibleChildren::Hidden);
}

} // namespace Kolvaro
