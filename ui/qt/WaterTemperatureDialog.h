#pragma once
// Options > Water Temperature: the program's fixed water (the default) or water at a
// temperature in °C, checked before the dialog closes.

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Kolvaro {

inline const QString WaterTemperatureDialogTitle = QStringLiteral("Water Temperature");
inline const QString FixedWaterChoice =
    QStringLiteral("Use the program's fixed water (ν = 1.14 mm²/s)");
inline const QString TemperatureChoice = QStringLiteral("Water at this &temperature (°C):");

class WaterTemperatureDialog final : public QDialog {
public:
    // current: the sample's temperature text; empty chooses the fixed water.
    explicit WaterTemperatureDialog(const std::string& current, QWidget* parent = nullptr);

    // The text chosen: empty for the fixed water, else the temperature as typed, blanks
    // around it removed.
    std::string Chosen() const;

    QRadioButton* FixedButton() const { return Fixed; }
    QRadioButton* TemperatureButton() const { return AtTemperature; }
    QLineEdit* TemperatureField() const { return Temperature; }
    // Why the typed text is no temperature, after an OK that was refused; hidden otherwise.
    QLabel* ProblemLabel() const { return Problem; }

    // OK closes the dialog only with the fixed water or a usable temperature.
    void accept() override;

private:
    QRadioButton* Fixed = nullptr;
    QRadioButton* AtTemperature = nullptr;
    QLineEdit* Temperature = nullptr;
    QLabel* Problem = nullptr;
};

// Shows the dialog modally; the chosen text, or nothing when it was cancelled.
std::optional<std::string> AskWaterTemperature(QWidget* parent, const std::string& current);

} // namespace Kolvaro
