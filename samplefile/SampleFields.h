#pragma once
// The field lines of a sample file: the entry form's captions, in form order, and the text of
// each field in a sample.

#include <array>
#include <cstddef>
#include <string>

#include "samplefile/SampleFile.h"

namespace Kolvaro {

// "# Company: ..." names Company, and so on, in the order of the form's fields.
inline constexpr std::array<const char*, 8> SampleFieldCaptions = {
    "Company:",     "Address:",           "Sample ID:",          "Sample Interval:",
    "Sample Date:", "Measured Porosity:", "Compaction (Hazen):", "Compaction (Uma):"};

// The text of field index (0..7, the order of SampleFieldCaptions) of the sample.
std::string& SampleFieldText(Sample& sample, std::size_t index);
const std::string& SampleFieldText(const Sample& sample, std::size_t index);

} // namespace Kolvaro
