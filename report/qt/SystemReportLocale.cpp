#include "report/qt/SystemReportLocale.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QtGlobal>

namespace Kolvaro {

QDate ReportDate() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool ok = false;
    const qint64 seconds = epoch.trimmed().toLongLong(&ok);
    if (ok)
        return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date();
    return QDate::currentDate();
}

ReportLocale SystemReportLocale() {
    const QLocale system = QLocale::system();
    ReportLocale locale;
    locale.ShortDate = system.toString(ReportDate(), QLocale::ShortFormat).toStdString();
    // The number texts take a one-byte separator; other separators fall back to the point.
    const QString separator = system.decimalPoint();
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80)
        locale.DecimalSeparator = static_cast<char>(separator.at(0).unicode());
    return locale;
}

} // namespace Kolvaro
