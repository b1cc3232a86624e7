#include "samplefile/SampleFields.h"

#include "calc/SampleWater.h"
#include "samplefile/SampleFileLines.h"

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

namespace Kolvaro {

const char* SampleFileFieldCaption(std::size_t field) {
    return field < SampleFieldCaptions.size() ? SampleFieldCaptions[field]
                                              : WaterTemperatureCaption;
}

std::string& SampleFileFieldText(Sample& sample, std::size_t field) {
    return field < SampleFieldCaptions.size() ? SampleFieldText(sample, field)
                                              : sample.WaterTemperature;
}

const std::string& SampleFileFieldText(const Sample& sample, std::size_t field) {
    return SampleFileFieldText(const_cast<Sample&>(sample), field);
}

} // namespace Kolvaro
