#include "import/ZipLibrary.h"

#include <dlfcn.h>

namespace Kolvaro {

namespace {

template <class Call> bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(::dlsym(library, name));
    return call != nullptr;
}

const ZipCalls* Open() {
    void* library = ::dlopen(ZipLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static ZipCalls calls{};
    const bool found =
        Find(library, "zip_fdopen", calls.FdOpen) && Find(library, "zip_discard", calls.Discard) &&
        Find(library, "zip_name_locate", calls.NameLocate) &&
        Find(library, "zip_fopen_index", calls.FopenIndex) &&
        Find(library, "zip_fread", calls.Fread) && Find(library, "zip_fclose", calls.Fclose) &&
        Find(library, "zip_strerror", calls.StrError) &&
        Find(library, "zip_file_strerror", calls.FileStrError) &&
        Find(library, "zip_error_init_with_code", calls.ErrorInitWithCode) &&
        Find(library, "zip_error_strerror", calls.ErrorStrError) &&
        Find(library, "zip_error_fini", calls.ErrorFini);
    return found ? &calls : nullptr;
}

} // namespace

const ZipCalls* Zip() {
    static const ZipCalls* const calls = Open();
    return calls;
}

} // namespace Kolvaro
