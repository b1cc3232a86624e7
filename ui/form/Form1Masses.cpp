// A sample entered as masses retained: the masses kept beside the % finer the form shows, and
// the pan's diameter of its 0 % row.

#include "ui/form/Form1.h"

#include "calc/NumberText.h"
#include "ui/form/Form1View.h"

namespace Kolvaro {

bool Form1::PanDiameterShown() const {
    return SampleOfMasses && FinerOfMasses({SampleOfMasses->Rows, {}}).PanRow;
}

const std::string& Form1::PanDiameterText() const {
    static const std::string none;
    return SampleOfMasses ? SampleOfMasses->PanDiameter : none;
}

std::string Form1::PanDiameterAssumedText() const {
    if (!SampleOfMasses)
        return {};
    const PercentFinerFromMasses finer = FinerOfMasses({SampleOfMasses->Rows, {}});
    return finer.PanRow ? FormatPlain(finer.PanDiameter) : std::string();
}

void Form1::TakeMasses(std::optional<SampleMasses> masses) {
    SampleOfMasses = std::move(masses);
    if (SampleOfMasses) {
        const PercentFinerFromMasses finer = FinerOfMasses(*SampleOfMasses);
        FillingFromMasses = true;
        for (std::size_t i = 0; i < finer.Rows.size() && i < MaxSieveRows; ++i) {
            SetText(Control::Percent(static_cast<int>(i)), finer.Rows[i].Percent);
            SetText(Control::Dia(static_cast<int>(i)), finer.Rows[i].Dia);
        }
        FillingFromMasses = false;
    }
    if (View != nullptr)
        View->PanDiameterChanged();
}

void Form1::LetMassesGo() {
    if (!SampleOfMasses)
        return;
    SampleOfMasses.reset();
    if (View != nullptr)
        View->PanDiameterChanged();
}

void Form1::SetPanDiameter(const std::string& text) {
    if (!SampleOfMasses || SampleOfMasses->PanDiameter == text)
        return;
    SampleOfMasses->PanDiameter = text;
    const PercentFinerFromMasses finer = FinerOfMasses(*SampleOfMasses);
    if (finer.Error.empty() && !finer.Rows.empty()) {
        FillingFromMasses = true;
        SetText(Control::Dia(0), finer.Rows.front().Dia);
        FillingFromMasses = false;
    }
    InvalidateResults();
    DocumentChanged();
    if (View != nullptr)
        View->PanDiameterChanged();
}

std::string Form1::MassesProblem() const {
    return SampleOfMasses ? FinerOfMasses(*SampleOfMasses).Error : std::string();
}

} // namespace Kolvaro
