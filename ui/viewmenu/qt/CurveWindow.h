#pragma once
// The grain-size curve in a resizable window of its own, with commands to copy the picture
// and to save it as PNG, SVG or PDF. Enter presses the focused button (Copy by default), Esc
// closes the window; it cannot be made smaller than the curve needs.

#include <QWidget>

#include <functional>
#include <string>

#include "chart/CurveChart.h"
#include "ui/filedialog/qt/QtFileDialogs.h"

class QPushButton;

namespace Kolvaro {

class CommandButtonKeys;
class CurveChartWidget;

inline const QString CurveWindowCaption = QStringLiteral("Kolvaro - Grain-Size Curve");

class CurveWindow final : public QWidget {
public:
    // showError: shows a failure's message (the program's error box). refusal: why the
    // chosen file may not be written (the open sample's file), or empty.
    CurveWindow(ChooseSaveFile chooseFile, std::function<void(const std::string&)> showError,
                std::function<std::string(const std::string&)> refusal = {},
                QWidget* parent = nullptr);

    void SetChart(Chart::CurveChart chart);
    const Chart::CurveChart& Chart() const;
    // Told when the user closes the window with its close box.
    void SetClosedHandler(std::function<void()> closed) { Closed = std::move(closed); }

    void CopyPicture();
    void SavePictureAs();

    QPushButton* CopyButton() const { return Copy; }
    QPushButton* SaveButton() const { return Save; }
    CurveChartWidget* ChartWidget() const { return Widget; }
    const CommandButtonKeys& Keyboard() const { return *Keys; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ChooseSaveFile ChooseFile;
    std::function<void(const std::string&)> ShowError;
    std::function<std::string(const std::string&)> Refusal;
    std::function<void()> Closed;
    CurveChartWidget* Widget = nullptr;
    QPushButton* Copy = nullptr;
    QPushButton* Save = nullptr;
    CommandButtonKeys* Keys = nullptr;
};

} // namespace Kolvaro
