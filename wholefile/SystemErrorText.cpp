#include "wholefile/SystemErrorText.h"

#include <cstring>

namespace Kolvaro {

std::string SystemErrorText(int error) {
    const char* text = ::strerrordesc_np(error);
    return text ? std::string(text) : "error " + std::to_string(error);
}

} // namespace Kolvaro
