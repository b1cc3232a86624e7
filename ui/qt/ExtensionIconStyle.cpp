#include "ui/qt/ExtensionIconStyle.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>

namespace Kolvaro {

namespace {

// The button a menu bar makes for its menus that do not fit.
QToolButton* ExtensionButton(QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    return button != nullptr && qobject_cast<QMenuBar*>(button->parentWidget()) != nullptr &&
                   button->objectName() == QLatin1String("qt_menubar_ext_button")
               ? button
               : nullptr;
}

class ExtensionIconStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // A menu bar asks for its extension's icon as it makes the button.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr &&
            qobject_cast<const QMenuBar*>(widget) != nullptr)
            return {};
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (ExtensionButton(widget) != nullptr)
            widget->installEventFilter(this);
    }

    void unpolish(QWidget* widget) override {
        if (ExtensionButton(widget) != nullptr)
            widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (QToolButton* button = ExtensionButton(object); button && button->icon().isNull())
                button->setIcon(baseStyle()->standardIcon(SP_ToolBarHorizontalExtensionButton,
                                                          nullptr, button->parentWidget()));
        return QProxyStyle::eventFilter(object, event);
    }
};

} // namespace

void InstallExtensionIconStyle() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ExtensionIconStyle(base));
}

} // namespace Kolvaro
