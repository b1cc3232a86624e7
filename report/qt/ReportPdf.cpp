#include "report/qt/ReportPdf.h"

#include <QBuffer>
#include <QHashSeed>
#include <QPdfWriter>
#include <QString>
#include <QTimeZone>

#include "report/PrintReport.h"
#include "report/qt/PainterSurface.h"
#include "report/qt/SystemReportLocale.h"

namespace Kolvaro {

namespace {

// "D:YYYYMMDDHHmmSS" followed by "Z" or "+HH'mm'" / "-HH'mm'".
constexpr qsizetype DateDigits = 14;

} // namespace

std::optional<QByteArray> RenderPdf(const QPageLayout& layout, const QString& title,
                                    const std::function<bool(QPdfWriter&)>& draw) {
    const std::optional<QDateTime> fixedMoment = SourceDateTime();
    // The font subsets are ordered by a hash table; the seed that Qt draws per process would
    // reorder them from run to run.
    if (fixedMoment)
        QHashSeed::setDeterministicGlobalSeed();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(ReportPdfResolution);
        writer.setCreator(QStringLiteral("Kolvaro"));
        writer.setTitle(title);
        writer.setPageLayout(layout);
        if (!draw(writer))
            return std::nullopt;
    }
    if (fixedMoment)
        return WithCreationDate(buffer.data(), *fixedMoment);
    return buffer.data();
}

std::optional<QByteArray> RenderReportPdf(const QPageLayout& layout, CalcState& state,
                                          const ReportInput& input, const ReportLocale& locale,
                                          CalcWindow& window) {
    return RenderPdf(layout,
                     QStringLiteral("Hydraulic conductivity calculated from sieve analysis"),
                     [&](QPdfWriter& writer) {
                         PainterSurface surface(writer);
                         PrintReport(surface, state, input, locale, window);
                         return !surface.Failed();
                     });
}

QByteArray WithCreationDate(QByteArray pdf, const QDateTime& moment) {
    static const QByteArray key = "/CreationDate (D:";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0)
        return pdf;
    const qsizetype digits = start + key.size();
    const qsizetype zone = digits + DateDigits;
    if (zone >= pdf.size())
        return pdf;
    int offsetSeconds = 0; // east of UTC
    const char sign = pdf.at(zone);
    if ((sign == '+' || sign == '-') && zone + 6 < pdf.size()) {
        const int hours = pdf.mid(zone + 1, 2).toInt();
        const int minutes = pdf.mid(zone + 4, 2).toInt();
        offsetSeconds = (sign == '+' ? 1 : -1) * (hours * 3600 + minutes * 60);
    } else if (sign != 'Z') {
        return pdf;
    }
    // The same moment on the clock of the offset already written.
    const QDateTime local = moment.toTimeZone(QTimeZone(offsetSeconds));
    const QByteArray stamp = local.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (stamp.size() != DateDigits)
        return pdf;
    pdf.replace(digits, DateDigits, stamp);
    return pdf;
}

} // namespace Kolvaro
