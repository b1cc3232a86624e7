#pragma once
// The results table as CSV (RFC 4180): fields joined by commas, a line ended by LF.

#include <string>
#include <vector>

#include "results/ResultsTable.h"

namespace Kolvaro {

// The field, quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text);

std::string CsvLine(const std::vector<std::string>& fields);
std::string CsvLine(const ResultRow& row);

} // namespace Kolvaro
