#include "results/XlsxWriterLibrary.h"

#include <dlfcn.h>

namespace Kolvaro {

namespace {

template <class Call> bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(::dlsym(library, name));
    return call != nullptr;
}

const XlsxWriterCalls* Open() {
    void* library = ::dlopen(XlsxWriterLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static XlsxWriterCalls calls{};
    const bool found = Find(library, "workbook_new_opt", calls.WorkbookNewOpt) &&
                       Find(library, "workbook_add_worksheet", calls.WorkbookAddWorksheet) &&
                       Find(library, "workbook_close", calls.WorkbookClose) &&
                       Find(library, "worksheet_write_string", calls.WorksheetWriteString) &&
                       Find(library, "worksheet_write_number", calls.WorksheetWriteNumber) &&
                       Find(library, "lxw_strerror", calls.StrError);
    return found ? &calls : nullptr;
}

} // namespace

const XlsxWriterCalls* XlsxWriter() {
    static const XlsxWriterCalls* const calls = Open();
    return calls;
}

} // namespace Kolvaro
