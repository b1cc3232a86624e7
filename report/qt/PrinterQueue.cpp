#include "report/qt/PrinterQueue.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <cups/cups.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/qt/LetterPage.h"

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

int IntegerMember(ipp_t* collection, const char* name) {
    ipp_attribute_t* member = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return member ? ippGetInteger(member, 0) : 0;
}

// The printer's default paper: the user's own choice of paper (lpoptions media=...) when there
// is one, else the printer's default paper with its margins ("media-col-default"). The size is
// taken as the printer states it; looked up by its name instead, a size that the driver rounds
// (A4 as 595 x 842 pt) would not be found and the print service would answer with Letter.
bool DefaultPaper(cups_dest_t* dest, cups_dinfo_t* info, cups_size_t& size) {
    if (!info)
        return false;
    if (const char* chosen = cupsGetOption("media", dest->num_options, dest->options))
        if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, chosen, CUPS_MEDIA_FLAGS_DEFAULT,
                                   &size))
            return true;
    ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media-col");
    ipp_t* paper = media ? ippGetCollection(media, 0) : nullptr;
    ipp_attribute_t* sizeMember =
        paper ? ippFindAttribute(paper, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* dimensions = sizeMember ? ippGetCollection(sizeMember, 0) : nullptr;
    if (!dimensions)
        return cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT,
                                       &size) != 0;
    size = cups_size_t{};
    if (ipp_attribute_t* name = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media"))
        if (const char* text = ippGetString(name, 0, nullptr))
            std::snprintf(size.media, sizeof size.media, "%s", text);
    size.width = IntegerMember(dimensions, "x-dimension");
    size.length = IntegerMember(dimensions, "y-dimension");
    size.left = IntegerMember(paper, "media-left-margin");
    size.right = IntegerMember(paper, "media-right-margin");
    size.top = IntegerMember(paper, "media-top-margin");
    size.bottom = IntegerMember(paper, "media-bottom-margin");
    return true;
}

QPageLayout DefaultPageLayout(cups_dest_t* dest, cups_dinfo_t* info) {
    cups_size_t size{};
    if (!DefaultPaper(dest, info, size) || size.width <= 0 || size.length <= 0) {
        // A printer that names no paper of its own gets the report's own paper, whole.
        return LetterPageLayout();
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
