#include "report/qt/PrinterQueue.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

namespace Kolvaro {

namespace {

// The print service measures paper in hundredths of a millimetre.
double Points(int hundredthsOfMillimetre) {
    return hundredthsOfMillimetre * 72.0 / 2540.0;
}

bool Landscape(cups_dest_t* dest, cups_dinfo_t* info) {
    int value = 0;
    if (const char* chosen =
            cupsGetOption("orientation-requested", dest->num_options, dest->options)) {
        value = std::atoi(chosen);
    } else if (info) {
        if (ipp_attribute_t* byDefault =
                cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "orientation-requested"))
            value = ippGetInteger(byDefault, 0);
    }
    return value == IPP_ORIENT_LANDSCAPE || value == IPP_ORIENT_REVERSE_LANDSCAPE;
}

QPageLayout DefaultPageLayout(cups_dest_t* dest, cups_dinfo_t* info) {
    cups_size_t size{};
    if (!info ||
        !cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
        size.width <= 0 || size.length <= 0) {
        // A printer that names no paper of its own gets the report's own paper, whole.
        return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    }
    const QPageSize paper(QSizeF(Points(size.width), Points(size.length)), QPageSize::Point,
                          QString::fromUtf8(size.media));
    const QMarginsF portrait(Points(size.left), Points(size.top), Points(size.right),
                             Points(size.bottom));
    if (!Landscape(dest, info))
        return QPageLayout(paper, QPageLayout::Portrait, portrait, QPageLayout::Point);
    // Turned a quarter to the left: the sheet's top edge becomes the page's left edge.
    const QMarginsF turned(portrait.top(), portrait.right(), portrait.bottom(), portrait.left());
    return QPageLayout(paper, QPageLayout::Landscape, turned, QPageLayout::Point);
}

} // namespace

std::optional<PrinterQueue> FindPrinterQueue(const std::string& name) {
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr);
    if (!dest)
        return std::nullopt;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    PrinterQueue queue;
    queue.Name = dest->name;
    queue.PageLayout = DefaultPageLayout(dest, info);
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    queue.AcceptingJobs = !accepting || std::strcmp(accepting, "false") != 0;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    queue.Stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
    cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
    return queue;
}

} // namespace Kolvaro
