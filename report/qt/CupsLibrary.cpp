#include "report/qt/CupsLibrary.h"

#include <dlfcn.h>

namespace Kolvaro {

namespace {

// The library's run-time name (libcups2), whose calls keep their form within it.
constexpr const char* LibraryName = "libcups.so.2";

template <class Call> bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(::dlsym(library, name));
    return call != nullptr;
}

const CupsCalls* Open() {
    // Kept open for the rest of the process: its calls hold the connection to the service.
    void* library = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static CupsCalls calls{};
    const bool found = Find(library, "cupsGetNamedDest", calls.GetNamedDest) &&
                       Find(library, "cupsCopyDestInfo", calls.CopyDestInfo) &&
                       Find(library, "cupsFreeDestInfo", calls.FreeDestInfo) &&
                       Find(library, "cupsFreeDests", calls.FreeDests) &&
                       Find(library, "cupsGetOption", calls.GetOption) &&
                       Find(library, "cupsFindDestDefault", calls.FindDestDefault) &&
                       Find(library, "cupsGetDestMediaByName", calls.GetDestMediaByName) &&
                       Find(library, "cupsGetDestMediaDefault", calls.GetDestMediaDefault) &&
                       Find(library, "cupsLastError", calls.LastError) &&
                       Find(library, "cupsLastErrorString", calls.LastErrorString) &&
                       Find(library, "cupsCreateJob", calls.CreateJob) &&
                       Find(library, "cupsStartDocument", calls.StartDocument) &&
                       Find(library, "cupsWriteRequestData", calls.WriteRequestData) &&
                       Find(library, "cupsFinishDocument", calls.FinishDocument) &&
                       Find(library, "cupsCancelJob2", calls.CancelJob2) &&
                       Find(library, "ippFindAttribute", calls.FindAttribute) &&
                       Find(library, "ippGetCollection", calls.GetCollection) &&
                       Find(library, "ippGetInteger", calls.GetInteger) &&
                       Find(library, "ippGetString", calls.GetString);
    return found ? &calls : nullptr;
}

} // namespace

const CupsCalls* Cups() {
    static const CupsCalls* const calls = Open();
    return calls;
}

} // namespace Kolvaro
