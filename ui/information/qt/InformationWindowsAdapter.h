#pragma once
// Binds the information windows' view-model to real Qt windows: creates, moves, shows,
// hides and discards them as the model says, and reports the user's actions back.

#include "ui/information/InformationWindowId.h"
#include "ui/information/InformationWindowsView.h"

#include <array>
#include <memory>

class QWidget;

namespace Kolvaro {

class InformationWindowWidget;
class InformationWindows;

class InformationWindowsAdapter : public InformationWindowsView {
public:
    // owner, when given, is the main window: the information windows stay in front of it.
    explicit InformationWindowsAdapter(InformationWindows& model, QWidget* owner = nullptr);
    ~InformationWindowsAdapter() override;

    InformationWindowsAdapter(const InformationWindowsAdapter&) = delete;
    InformationWindowsAdapter& operator=(const InformationWindowsAdapter&) = delete;

    void InformationWindowChanged(InformationWindowId id) override;

    // The real window, or nullptr while the window does not exist. A window that exists but
    // has never been shown is made on first use: here, or when the model first shows it.
    InformationWindowWidget* Window(InformationWindowId id) const;

private:
    struct Slot;
    void Follow(InformationWindowId id, Slot& slot);
    void Create(InformationWindowId id, Slot& slot);
    void Discard(Slot& slot);

    InformationWindows& Model;
    QWidget* Owner;
    std::array<std::unique_ptr<Slot>, InformationWindowCount> Slots;
};

} // namespace Kolvaro
