#include "results/XlsxTable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <system_error>

#include <xlsxwriter.h>

#include "samplefile/Utf8.h"

namespace Kolvaro {
namespace {

constexpr const char* SheetName = "Results";

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "kolvaro-xlsx-XXXXXX").string();
        if (error)
            pattern = "/tmp/kolvaro-xlsx-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
            Path = pattern;
        else
            Problem = std::strerror(errno);
    }
    ~TemporaryFolder() {
        if (!Path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path Path; // empty when it could not be made
    std::string Problem;
};

// Debian's libxlsxwriter writes numbers with snprintf, which follows LC_NUMERIC, and Qt sets
// the user's locale: a decimal comma would make the workbook's numbers unreadable. The C
// locale for this thread while the workbook is written.
class CNumbers {
public:
    CNumbers() : C(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (C != static_cast<locale_t>(nullptr))
            Previous = uselocale(C);
    }
    ~CNumbers() {
        if (C != static_cast<locale_t>(nullptr)) {
            uselocale(Previous);
            freelocale(C);
        }
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

    bool Ready() const { return C != static_cast<locale_t>(nullptr); }

private:
    locale_t C;
    locale_t Previous = LC_GLOBAL_LOCALE;
};

// The text as a workbook's XML may hold it: a byte that is no part of valid UTF-8 (a file
// name in another encoding) and a control character that XML does not allow become U+FFFD.
std::string XmlText(std::string_view text) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string safe;
    safe.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        const auto first = static_cast<unsigned char>(text.front());
        const bool control =
            length == 1 && first < 0x20 && first != '\t' && first != '\n' && first != '\r';
        const bool noncharacter =
            text.substr(0, length) == "\xEF\xBF\xBE" || text.substr(0, length) == "\xEF\xBF\xBF";
        if (length == 0 || control || noncharacter)
            safe += Replacement;
        else
            safe += text.substr(0, length);
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return safe;
}

// Whether the number's 16 digits, as libxlsxwriter writes them, read back as a normal number
// (or zero): the largest doubles round past the largest one, and a subnormal lies below what a
// spreadsheet keeps. Any other number is written as its text.
bool WorkbookNumber(double value) {
    if (value == 0.0)
        return true;
    std::array<char, 40> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 16);
    double back = 0.0;
    const auto read = std::from_chars(buffer.data(), written.ptr, back);
    return written.ec == std::errc() && read.ec == std::errc() && std::isnormal(back);
}

std::string ErrorText(lxw_error error) {
    return lxw_strerror(error);
}

} // namespace

XlsxBytes XlsxTableBytes(const std::vector<std::string>& header,
                         const std::vector<ResultRow>& rows) {
    XlsxBytes result;
    TemporaryFolder folder;
    if (folder.Path.empty()) {
        result.Error = "no temporary folder: " + folder.Problem;
        return result;
    }
    const CNumbers numbers;
    if (!numbers.Ready()) {
        result.Error = "no C locale for the workbook's numbers";
        return result;
    }
    const std::string file = (folder.Path / "results.xlsx").string();
    const std::string tmpdir = folder.Path.string();
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(tmpdir.c_str());
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (workbook == nullptr) {
        result.Error = "the workbook could not be made";
        return result;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, SheetName);
    lxw_error error = sheet != nullptr ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (std::size_t column = 0; column < header.size() && error == LXW_NO_ERROR; ++column)
        error = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column),
                                       XmlText(header[column]).c_str(), nullptr);
    for (std::size_t row = 0; row < rows.size() && error == LXW_NO_ERROR; ++row) {
        const auto sheetRow = static_cast<lxw_row_t>(row + 1);
        const ResultRow& cells = rows[row];
        for (std::size_t column = 0; column < cells.size() && error == LXW_NO_ERROR; ++column) {
            const ResultCell& cell = cells[column];
            const auto sheetColumn = static_cast<lxw_col_t>(column);
            if (cell.Number && WorkbookNumber(*cell.Number))
                error = worksheet_write_number(sheet, sheetRow, sheetColumn, *cell.Number, nullptr);
            else if (!cell.Text.empty())
                error = worksheet_write_string(sheet, sheetRow, sheetColumn,
                                               XmlText(cell.Text).c_str(), nullptr);
        }
    }
    const lxw_error closed = workbook_close(workbook); // frees the workbook in any case
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR) {
        result.Error = ErrorText(error);
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        result.Error = "the workbook could not be read back";
        return result;
    }
    result.Bytes = std::move(bytes);
    return result;
}

} // namespace Kolvaro
