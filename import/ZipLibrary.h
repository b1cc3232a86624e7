#pragma once
// libzip, opened the first time a spreadsheet is read: every other run, and every start of the
// program, loads neither it nor the libraries it brings (OpenSSL's libcrypto, bzip2).

#include <zip.h>

namespace Kolvaro {

// The calls the spreadsheet reader makes, as the library has them.
struct ZipCalls {
    decltype(&::zip_fdopen) FdOpen;
    decltype(&::zip_discard) Discard;
    decltype(&::zip_name_locate) NameLocate;
    decltype(&::zip_fopen_index) FopenIndex;
    decltype(&::zip_fread) Fread;
    decltype(&::zip_fclose) Fclose;
    decltype(&::zip_strerror) StrError;
    decltype(&::zip_file_strerror) FileStrError;
    decltype(&::zip_error_init_with_code) ErrorInitWithCode;
    decltype(&::zip_error_strerror) ErrorStrError;
    decltype(&::zip_error_fini) ErrorFini;
};

// The library's calls, opened once; nullptr when it cannot be opened or lacks one of them.
const ZipCalls* Zip();

// The library's run-time name, for the message when it cannot be opened.
inline constexpr const char* ZipLibraryName = "libzip.so.4";

} // namespace Kolvaro
