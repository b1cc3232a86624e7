#include "samplefile/SampleFile.h"

#include "calc/Blanks.h"
#include "calc/SampleWater.h"
#include "samplefile/QuotedText.h"
#include "samplefile/SampleFields.h"
#include "samplefile/SampleFileLines.h"

namespace Kolvaro {

// A field line's text reads back as it stands unless blanks at its ends would be trimmed or a
// leading quote would start a quoted text.
std::string FieldLineText(const std::string& text) {
    const bool plain = !HoldsUnprintable(text) && !IsBlank(text.front()) && !IsBlank(text.back()) &&
                       text.front() != '"';
    return plain ? text : QuoteText(text);
}

// A cell reads back as it stands unless it holds a separator, a quote or a blank, or starts
// a comment.
std::string RowCellText(const std::string& text) {
    const bool plain = !HoldsUnprintable(text) && !text.starts_with('#') &&
                       text.find_first_of(" ,;\"") == std::string::npos;
    return plain ? text : QuoteText(text);
}

std::string FormatSampleText(const Sample& sample) {
    // The first line names the file's type for the desktop (application/x-kolvaro-sample); it
    // reads back as a comment.
    std::string text = "# Kolvaro sample\n";
    for (std::size_t index = 0; index < SampleFieldCaptions.size(); ++index) {
        const std::string& value = SampleFieldText(sample, index);
        if (!value.empty())
            text +=
                std::string("# ") + SampleFieldCaptions[index] + " " + FieldLineText(value) + "\n";
    }
    if (!sample.WaterTemperature.empty())
        text += std::string("# ") + WaterTemperatureCaption + " " +
                FieldLineText(sample.WaterTemperature) + "\n";
    // The header keeps a first row that is no number from being read as one.
    text += "% Finer,Grain Dia. (mm)\n";
    int rows = 0;
    for (int row = 0; row < MaxSieveRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (!sample.Input.Percent[i].empty() || !sample.Input.Dia[i].empty())
            rows = row + 1;
    }
    for (int row = 0; row < rows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        text +=
            RowCellText(sample.Input.Percent[i]) + "," + RowCellText(sample.Input.Dia[i]) + "\n";
    }
    return text;
}

} // namespace Kolvaro
