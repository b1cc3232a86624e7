#pragma once
// libxlsxwriter, opened the first time a workbook is written: every start of the window and of
// kolvaro-calc, and every other run, loads neither it nor what it brings (minizip, zlib and
// OpenSSL's libcrypto).

#include <xlsxwriter.h>

namespace Kolvaro {

// The calls the workbook writer makes, as the library has them.
struct XlsxWriterCalls {
    decltype(&::workbook_new_opt) WorkbookNewOpt;
    decltype(&::workbook_add_worksheet) WorkbookAddWorksheet;
    decltype(&::workbook_close) WorkbookClose;
    decltype(&::worksheet_write_string) WorksheetWriteString;
    decltype(&::worksheet_write_number) WorksheetWriteNumber;
    decltype(&::lxw_strerror) StrError;
};

// The library's calls, opened once; nullptr when it cannot be opened or lacks one of them.
const XlsxWriterCalls* XlsxWriter();

// The library's run-time name, for the message when it cannot be opened.
inline constexpr const char* XlsxWriterLibraryName = "libxlsxwriter.so.4";

} // namespace Kolvaro
