#include "ui/qt/WaterTemperatureDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calc/WaterTemperatureText.h"

namespace Kolvaro {

WaterTemperatureDialog::WaterTemperatureDialog(const std::string& current, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(WaterTemperatureDialogTitle);
    Fixed = new QRadioButton(FixedWaterChoice);
    AtTemperature = new QRadioButton(TemperatureChoice);
    Temperature = new QLineEdit(QString::fromStdString(current));
    Temperature->setAccessibleName(QStringLiteral("Water temperature, degrees Celsius"));
    Temperature->setPlaceholderText(QStringLiteral("e.g. 10"));
    Problem = new QLabel;
    Problem->setTextFormat(Qt::PlainText);
    Problem->setWordWrap(true);
    Problem->hide();
    (current.empty() ? Fixed : AtTemperature)->setChecked(true);
    // Typing a temperature chooses it.
    connect(Temperature, &QLineEdit::textEdited, this, [this] {
        AtTemperature->setChecked(true);
        Problem->hide();
    });
    connect(AtTemperature, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Temperature->setFocus();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* temperatureRow = new QGridLayout;
    temperatureRow->addWidget(AtTemperature, 0, 0);
    temperatureRow->addWidget(Temperature, 0, 1);
    temperatureRow->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Fixed);
    layout->addLayout(temperatureRow);
    layout->addWidget(Problem);
    layout->addWidget(buttons);
    setMinimumWidth(sizeHint().width());
    (current.empty() ? static_cast<QWidget*>(Fixed) : Temperature)->setFocus();
}

std::string WaterTemperatureDialog::Chosen() const {
    if (Fixed->isChecked())
        return {};
    return Temperature->text().trimmed().toStdString();
}

void WaterTemperatureDialog::accept() {
    if (AtTemperature->isChecked()) {
        const std::string problem = WaterTemperatureProblem(Chosen());
        if (!problem.empty()) {
            // "The water temperature must be ...": the message starts the sentence here.
            QString text = QString::fromStdString(problem);
            text[0] = text[0].toUpper();
            Problem->setText(text + u'.');
            Problem->show();
            Temperature->setFocus();
            Temperature->selectAll();
            return;
        }
    }
    QDialog::accept();
}

std::optional<std::string> AskWaterTemperature(QWidget* parent, const std::string& current) {
    WaterTemperatureDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace Kolvaro
