#include "app/EarlyFontconfig.h"

#include <fontconfig/fontconfig.h>

namespace Kolvaro {

EarlyFontconfig::EarlyFontconfig() : Loading([] { FcInit(); }) {}

EarlyFontconfig::~EarlyFontconfig() {
    Wait();
}

void EarlyFontconfig::Wait() {
    if (Loading.joinable())
        Loading.join();
}

} // namespace Kolvaro
