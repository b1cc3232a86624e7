#include "report/qt/SystemReportLocale.h"

#include <QByteArray>
#include <QLocale>
#include <QTimeZone>
#include <QtGlobal>

#include <ctime>

namespace Kolvaro {

namespace {

// "%x" of the C locale, which the standard fixes as month/day/two-digit year.
std::string CShortDate(const QDate& date) {
    std::tm day{};
    day.tm_year = date.year() - 1900;
    day.tm_mon = date.month() - 1;
    day.tm_mday = date.day();
    day.tm_wday = date.dayOfWeek() % 7;
    day.tm_yday = date.dayOfYear() - 1;
    char text[64];
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::size_t length = c ? strftime_l(text, sizeof text, "%x", &day, c) : 0;
    if (c)
        freelocale(c);
    return std::string(text, length);
}

} // namespace

std::optional<QDateTime> SourceDateTime() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool ok = false;
    const qint64 seconds = epoch.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

QDate ReportDate() {
    if (const std::optional<QDateTime> moment = SourceDateTime())
        return moment->date();
    return QDate::currentDate();
}

std::string SystemShortDate(const QDate& date) {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return CShortDate(date);
    return system.toString(date, QLocale::ShortFormat).toStdString();
}

ReportLocale SystemReportLocale() {
    const QLocale system = QLocale::system();
    ReportLocale locale;
    locale.ShortDate = SystemShortDate(ReportDate());
    // The number texts take a one-byte separator; other separators fall back to the point.
    const QString separator = system.decimalPoint();
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80)
        locale.DecimalSeparator = static_cast<char>(separator.at(0).unicode());
    return locale;
}

} // namespace Kolvaro
