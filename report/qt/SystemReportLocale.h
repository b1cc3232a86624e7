#pragma once
// The report's date and decimal separator from the system's regional settings.

#include <QDate>
#include <QDateTime>

#include <optional>

#include "report/ReportLocale.h"

namespace Kolvaro {

// The moment that SOURCE_DATE_EPOCH (seconds since 1970) names when it is set to a whole
// number, so that a script gets the same pages and files on any day; otherwise nothing.
std::optional<QDateTime> SourceDateTime();

// Today, or the day (UTC) of SOURCE_DATE_EPOCH.
QDate ReportDate();

// The date in the system's short date form: the C library's own form ("%x", 12/20/26) under
// the C and POSIX locales, which Qt would spell out as "20 Dec 2026", else Qt's short form of
// the system locale.
std::string SystemShortDate(const QDate& date);

// ReportDate() in the system's short date form and the system's decimal separator.
ReportLocale SystemReportLocale();

} // namespace Kolvaro
