#pragma once
// The grain-size curve in a resizable window of its own, with commands to copy the picture
// and to save it as PNG, SVG or PDF, and a choice of the class limits drawn as bands (the
// form's, ISO 14688-1 or Wentworth), remembered between runs. Enter presses the focused button
// (Copy by default), Esc closes the window; it cannot be made smaller than the curve needs.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "calc/CalcState.h"
#include "calc/RunOutcome.h"
#include "chart/BandScheme.h"
#include "chart/CurveChart.h"
#include "ui/filedialog/qt/QtFileDialogs.h"

class QComboBox;
class QPushButton;
class QSettings;

namespace Kolvaro {

class CommandButtonKeys;
class CurveChartWidget;

inline const QString CurveWindowCaption = QStringLiteral("Kolvaro - Grain-Size Curve");

class CurveWindow final : public QWidget {
public:
    // showError: shows a failure's message (the program's error box). refusal: why the
    // chosen file may not be written (the open sample's file), or empty. settingsFile keeps
    // the chosen class limits; by default the program's own settings.
    CurveWindow(ChooseSaveFile chooseFile, std::function<void(const std::string&)> showError,
                std::function<std::string(const std::string&)> refusal = {},
                const QString& settingsFile = {}, QWidget* parent = nullptr);
    ~CurveWindow() override;

    // The run to draw; the chart is built again from it when the class limits change.
    void SetResults(const CalcState& state, const RunFindings& findings);
    const Chart::CurveChart& Chart() const;
    // The class limits drawn, as chosen in the window (and saved for the next run).
    Chart::BandSchemeId Bands() const { return BandsShown; }
    void SetBands(Chart::BandSchemeId bands);
    // Told when the user closes the window with its close box.
    void SetClosedHandler(std::function<void()> closed) { Closed = std::move(closed); }

    void CopyPicture();
    void SavePictureAs();

    QPushButton* CopyButton() const { return Copy; }
    QPushButton* SaveButton() const { return Save; }
    CurveChartWidget* ChartWidget() const { return Widget; }
    QComboBox* BandsBox() const { return BandsChoice; }
    const CommandButtonKeys& Keyboard() const { return *Keys; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Redraw();

    ChooseSaveFile ChooseFile;
    std::function<void(const std::string&)> ShowError;
    std::function<std::string(const std::string&)> Refusal;
    std::function<void()> Closed;
    std::unique_ptr<QSettings> Settings;
    CalcState Results;
    RunFindings Findings;
    bool HasResults = false;
    Chart::BandSchemeId BandsShown = Chart::BandSchemeId::Form;
    CurveChartWidget* Widget = nullptr;
    QComboBox* BandsChoice = nullptr;
    QPushButton* Copy = nullptr;
    QPushButton* Save = nullptr;
    CommandButtonKeys* Keys = nullptr;
};

} // namespace Kolvaro
