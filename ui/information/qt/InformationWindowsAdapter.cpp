#include "ui/information/qt/InformationWindowsAdapter.h"

#include "twips/qt/QtScreenTwips.h"
#include "ui/fonts/qt/WindowFonts.h"
#include "ui/information/InformationWindowData.h"
#include "ui/information/InformationWindows.h"
#include "ui/information/qt/InformationWindowWidget.h"

#include <QPointer>
#include <QPushButton>

namespace Kolvaro {

struct InformationWindowsAdapter::Slot {
    QPointer<InformationWindowWidget> Widget;
    int SeenActivations = 0;
};

InformationWindowsAdapter::InformationWindowsAdapter(InformationWindows& model, QWidget* owner)
    : Model(model), Owner(owner) {
    InstallFontSubstitutes(); // the main window's font, also where no main window is made
    for (auto& slot : Slots) {
        slot = std::make_unique<Slot>();
    }
    Model.SetView(this);
    for (int i = 0; i < InformationWindowCount; ++i) {
        InformationWindowChanged(static_cast<InformationWindowId>(i));
    }
}

InformationWindowsAdapter::~InformationWindowsAdapter() {
    Model.SetView(nullptr);
    for (auto& slot : Slots) {
        delete slot->Widget.data();
    }
}

InformationWindowWidget* InformationWindowsAdapter::Window(InformationWindowId id) const {
    Slot& slot = *Slots[static_cast<std::size_t>(IndexOf(id))];
    if (slot.Widget == nullptr && Model.State(id).Exists) {
        // Made as the model left it; the slots are this adapter's own cache of real windows.
        const_cast<InformationWindowsAdapter*>(this)->Follow(id, slot);
    }
    return slot.Widget.data();
}

void InformationWindowsAdapter::InformationWindowChanged(InformationWindowId id) {
    Slot& slot = *Slots[static_cast<std::size_t>(IndexOf(id))];
    const InformationWindowState& state = Model.State(id);
    if (!state.Exists) {
        Discard(slot);
        return;
    }
    // The main window's start hides the windows it loads; a window never shown needs no
    // widget until it is shown or asked for, so that none is built before the first paint.
    if (slot.Widget == nullptr && !state.Visible) {
        return;
    }
    Follow(id, slot);
}

void InformationWindowsAdapter::Follow(InformationWindowId id, Slot& slot) {
    const InformationWindowState& state = Model.State(id);
    if (slot.Widget == nullptr) {
        Create(id, slot);
    }
    InformationWindowWidget& widget = *slot.Widget;

    const TwipsScale scale = PrimaryScreenScale();
    const QSize outer(scale.X(state.Width), scale.Y(state.Height));
    if (widget.Outer() != outer) {
        widget.SetOuterSize(outer);
    }
    const QPoint topLeft(scale.X(state.Left), scale.Y(state.Top));
    if (widget.pos() != topLeft) {
        widget.MoveFrame(topLeft);
    }
    if (!state.Visible) {
        widget.hide();
        return;
    }
    widget.show();
    if (slot.SeenActivations != state.Activations) {
        slot.SeenActivations = state.Activations;
        widget.raise();
        widget.activateWindow();
        if (QPushButton* button = widget.Button(state.FocusButton)) {
            button->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

void InformationWindowsAdapter::Create(InformationWindowId id, Slot& slot) {
    auto* widget = new InformationWindowWidget(InformationWindowLayout(id), Owner);
    slot.Widget = widget;
    slot.SeenActivations = 0;
    QObject::connect(widget, &InformationWindowWidget::ButtonClicked, widget,
                     [this, id](InformationButtonRole role) {
                         if (role == InformationButtonRole::AppendixButton) {
                             Model.AppendixButtonClicked();
                         } else {
                             Model.OKButtonClicked(id);
                         }
                     });
    QObject::connect(widget, &InformationWindowWidget::CloseBoxClicked, widget,
                     [this, id] { Model.CloseBoxClicked(id); });
    QObject::connect(
        widget, &InformationWindowWidget::Moved, widget, [this, id](const QPoint& topLeft) {
            const InformationWindowState& state = Model.State(id);
            const TwipsScale scale = PrimaryScreenScale();
            // Compare in pixels so that rounding never counts as a move.
            if (topLeft.x() != scale.X(state.Left) || topLeft.y() != scale.Y(state.Top)) {
                Model.WindowMoved(id, scale.TwipsX(topLeft.x()), scale.TwipsY(topLeft.y()));
            }
        });
    QObject::connect(widget, &InformationWindowWidget::ButtonFocused, widget,
                     [this, id](int index) { Model.ButtonFocused(id, index); });
}

void InformationWindowsAdapter::Discard(Slot& slot) {
    if (slot.Widget == nullptr) {
        return;
    }
    InformationWindowWidget* widget = slot.Widget.data();
    slot.Widget = nullptr;
    slot.SeenActivations = 0;
    widget->disconnect();
    widget->hide();
    // May run inside the window's own close event, so it goes once that returns.
    widget->deleteLater();
}

} // namespace Kolvaro
