#pragma once
// What the main window asks of View > Samples, the list of the samples that the last import
// held.

#include <string>

#include "import/ImportedSamples.h"

namespace Kolvaro {

class SamplesWindows {
public:
    virtual ~SamplesWindows() = default;

    // An import of the lab file at file held samples (one or more): the list shows them in
    // place of the ones it held.
    virtual void SamplesImported(const std::string& file, const ImportedSamples& samples) = 0;
    virtual void ShowSamples() = 0;
};

} // namespace Kolvaro
