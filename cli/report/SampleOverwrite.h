#pragma once
// Whether an output file of kolvaro-calc would be written over one of its sample files.

#include <string>
#include <vector>

namespace Kolvaro {

// The usage error when one of the outputs is one of the sample files (the same file by device
// and inode, however it is spelled or linked, standard input "-" included), else empty. The
// option ("--report") begins the message. Devices and pipes hold no sample to overwrite.
std::string OverwrittenSample(const std::string& option, const std::vector<std::string>& outputs,
                              const std::vector<std::string>& files);

} // namespace Kolvaro
