#include "samplefile/SampleFields.h"

namespace Kolvaro {

std::string& SampleFieldText(SampleRows& sample, std::size_t index) {
    switch (index) {
    case 0:
        return sample.Texts.Company;
    case 1:
        return sample.Texts.Address;
    case 2:
        return sample.Texts.SampleID;
    case 3:
        return sample.Texts.SampleInterval;
    case 4:
        return sample.Texts.SampleDate;
    case 5:
        return sample.Input.Porosity;
    case 6:
        return sample.Input.CompactionHazen;
    default:
        return sample.Input.CompactionUma;
    }
}

const std::string& SampleFieldText(const SampleRows& sample, std::size_t index) {
    return SampleFieldText(const_cast<SampleRows&>(sample), index);
}

} // namespace Kolvaro
