#pragma once
// One information window on the screen: a fixed, modeless tool window with its picture
// holder and buttons. It holds no state of its own; it reports what the user does.

#include "ui/information/InformationWindowData.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace Kolvaro {

class PictureHolder;

class InformationWindowWidget : public QWidget {
    Q_OBJECT

public:
    explicit InformationWindowWidget(const InformationWindowData& layout, QWidget* owner = nullptr);

    // Buttons in tab order, OKButton first.
    QPushButton* Button(int index) const;
    int ButtonCount() const { return static_cast<int>(Buttons.size()); }
    PictureHolder* Image1() const { return Picture; }
    QSize Outer() const { return OuterSize; }

    // Moves the outer frame without reporting it as a move by the user; pixels.
    void MoveFrame(const QPoint& topLeft);
    // Fits the window, frame included, to outer pixels; the layout is never cut short.
    void SetOuterSize(const QSize& outer);

signals:
    void ButtonClicked(Kolvaro::InformationButtonRole role);
    void CloseBoxClicked();
    // The user moved the window; outer frame's top-left, pixels.
    void Moved(const QPoint& topLeft);
    void ButtonFocused(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreatePicture(const InformationWindowData& layout);
    void CreateButtons(const InformationWindowData& layout);
    void SetIcon(const InformationWindowData& layout);
    QSize FrameSize() const;

    PictureHolder* Picture = nullptr;
    std::vector<QPushButton*> Buttons;
    bool MovingByProgram = false;
    QSize OuterSize;   // pixels, frame included
    QSize FittedFrame; // pixels the frame added when OuterSize was last fitted
};

} // namespace Kolvaro
