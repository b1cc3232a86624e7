#include "samplefile/SampleFields.h"

namespace Kolvaro {

std::string& SampleFieldText(Sample& sample, std::size_t index) {
    switch (index) {
    case 0:
        return sample.Company;
    case 1:
        return sample.Address;
    case 2:
        return sample.SampleID;
    case 3:
        return sample.SampleInterval;
    case 4:
        return sample.SampleDate;
    case 5:
        return sample.Input.Porosity;
    case 6:
        return sample.Input.CompactionHazen;
    default:
        return sample.Input.CompactionUma;
    }
}

const std::string& SampleFieldText(const Sample& sample, std::size_t index) {
    return SampleFieldText(const_cast<Sample&>(sample), index);
}

} // namespace Kolvaro
