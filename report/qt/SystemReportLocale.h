#pragma once
// The report's date and decimal separator from the system's regional settings.

#include <QDate>

#include "report/ReportLocale.h"

namespace Kolvaro {

// Today, or the day (UTC) of SOURCE_DATE_EPOCH (seconds since 1970) when that is set to a
// whole number, so that a script gets the same pages on any day.
QDate ReportDate();

// ReportDate() in the system's short date form and the system's decimal separator.
ReportLocale SystemReportLocale();

} // namespace Kolvaro
