#include "samplefile/SampleMasses.h"

#include <optional>

#include "calc/Blanks.h"
#include "calc/NumberText.h"

namespace Kolvaro {

PercentFinerFromMasses FinerOfMasses(const SampleMasses& masses) {
    std::optional<double> pan;
    if (!TrimBlanks(masses.PanDiameter).empty()) {
        pan = ParseWholeDecimal(masses.PanDiameter);
        if (!pan) {
            PercentFinerFromMasses refused;
            refused.Error = "the pan's diameter \"" + masses.PanDiameter + "\" is not a number";
            return refused;
        }
    }
    return PercentFinerOfMasses(masses.Rows, pan);
}

std::string MassesSummaryNote(const PercentFinerFromMasses& finer) {
    std::string text = "From masses retained, total " + FormatPlain(finer.TotalMass) + " g";
    if (finer.PanRow)
        text += "; the pan's 0 % row at " + FormatPlain(finer.PanDiameter) + " mm" +
                (finer.PanDiameterAssumed ? ", half the finest sieve, assumed" : ", as given");
    return text + ".";
}

} // namespace Kolvaro
