#pragma once
// The main window on Qt: widgets at the layout's twips positions, bound to the Form1
// view-model. Edits, clicks, keys and focus go to the view-model; its state comes back
// through Form1View. No rule of the window lives here.

#include <QFont>
#include <QMainWindow>
#include <QString>

#include <array>
#include <map>

#include "twips/qt/TwipsScale.h"
#include "ui/form/Form1Controls.h"
#include "ui/form/Form1Layout.h"
#include "ui/form/Form1View.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace Kolvaro {

class Form1;
class KeyPreview;
class LineCanvas;
class SampleFileDrop;
class TablePaste;

class MainWindow final : public QMainWindow, public Form1View {
public:
    explicit MainWindow(Form1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    QLineEdit* Field(ControlId id) const;
    QCheckBox* CheckBox(ControlId id) const;
    QLabel* Label(ControlId id) const;
    QWidget* Widget(ControlId id) const; // nullptr for the lines
    QAction* Action(MenuItem item) const;
    QWidget* Client() const { return ClientArea; }
    const TwipsScale& Scale() const { return Twips; }

    void ControlChanged(ControlId id) override;
    void FocusChanged() override;
    void MenuPrintEnabledChanged() override;
    void MenuViewEnabledChanged() override;
    void MenuSamplesEnabledChanged() override;
    void WindowGeometryChanged() override;
    void TitleChanged() override;
    void WaterCaptionChanged() override;
    // The line below the results panel that names the water of a run at a given temperature.
    QLabel* WaterLabel() const { return WaterCaption; }
    void PanDiameterChanged() override;
    // The pan's diameter of a sample of masses retained, and its caption; nullptr until a
    // sample of masses is first opened.
    QLineEdit* PanDiameterField() const { return PanField; }
    QLabel* PanDiameterLabel() const { return PanLabel; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void CreateFields();
    void CreateLabels();
    void CreateCheckBoxes();
    void SetTabOrder();
    void CreatePanDiameter();
    void RefreshControls(); // every control, the water caption and the pan diameter field
    void RefreshMenus();
    void FocusWidgetChanged(QWidget* now);
    ControlId IdOf(const QWidget* widget) const;
    void FitLabel(QLabel* label, ControlId id, const QString& text);
    void FitOuterSize();
    QString AccessibleNameOf(ControlId id) const;
    void UpdateAccessibleName(ControlId id);

    Form1& Form;
    TwipsScale Twips;
    QWidget* ClientArea = nullptr;
    LineCanvas* Lines = nullptr;
    KeyPreview* Preview = nullptr;
    TablePaste* Paste = nullptr;
    SampleFileDrop* Drop = nullptr;
    QLabel* WaterCaption = nullptr;
    QLabel* PanLabel = nullptr;
    QLineEdit* PanField = nullptr;
    std::array<QWidget*, Control::Count> Widgets{};
    std::array<const LabelLayout*, Control::Count> LabelLayouts{};
    // What each label was last fitted to: a caption refreshed unchanged is not measured again.
    struct FittedCaption {
        bool Fitted = false;
        QString Text;
        QFont Font;
    };
    std::array<FittedCaption, Control::Count> Fitted{};
    std::map<MenuItem, QAction*> Actions;
    QMetaObject::Connection FocusConnection;
    QSize FittedFrame; // pixels the frame added when the outer size was last fitted
};

} // namespace Kolvaro
