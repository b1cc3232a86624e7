#include "report/qt/PrinterQueue.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/qt/CupsLibrary.h"
#include "report/qt/LetterPage.h"

namespace Kolvaro {

namespace {

// The print service measures paper in hundredths of a millimetre.
double Points(int hundredthsOfMillimetre) {
    return hundredthsOfMillimetre * 72.0 / 2540.0;
}

bool Landscape(const CupsCalls& cups, cups_dest_t* dest, cups_dinfo_t* info) {
    int value = 0;
    if (const char* chosen =
            cups.GetOption("orientation-requested", dest->num_options, dest->options)) {
        value = std::atoi(chosen);
    } else if (info) {
        if (ipp_attribute_t* byDefault =
                cups.FindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "orientation-requested"))
            value = cups.GetInteger(byDefault, 0);
    }
    return value == IPP_ORIENT_LANDSCAPE || value == IPP_ORIENT_REVERSE_LANDSCAPE;
}

int IntegerMember(const CupsCalls& cups, ipp_t* collection, const char* name) {
    ipp_attribute_t* member = cups.FindAttribute(collection, name, IPP_TAG_INTEGER);
    return member ? cups.GetInteger(member, 0) : 0;
}

// The printer's default paper: the user's own choice of paper (lpoptions media=...) when there
// is one, else the printer's default paper with its margins ("media-col-default"). The size is
// taken as the printer states it; looked up by its name instead, a size that the driver rounds
// (A4 as 595 x 842 pt) would not be found and the print service would answer with Letter.
bool DefaultPaper(const CupsCalls& cups, cups_dest_t* dest, cups_dinfo_t* info, cups_size_t& size) {
    if (!info)
        return false;
    if (const char* chosen = cups.GetOption("media", dest->num_options, dest->options))
        if (cups.GetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, chosen, CUPS_MEDIA_FLAGS_DEFAULT,
                                    &size))
            return true;
    ipp_attribute_t* media = cups.FindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media-col");
    ipp_t* paper = media ? cups.GetCollection(media, 0) : nullptr;
    ipp_attribute_t* sizeMember =
        paper ? cups.FindAttribute(paper, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* dimensions = sizeMember ? cups.GetCollection(sizeMember, 0) : nullptr;
    if (!dimensions)
        return cups.GetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT,
                                        &size) != 0;
    size = cups_size_t{};
    if (ipp_attribute_t* name = cups.FindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media"))
        if (const char* text = cups.GetString(name, 0, nullptr))
            std::snprintf(size.media, sizeof size.media, "%s", text);
    size.width = IntegerMember(cups, dimensions, "x-dimension");
    size.length = IntegerMember(cups, dimensions, "y-dimension");
    size.left = IntegerMember(cups, paper, "media-left-margin");
    size.right = IntegerMember(cups, paper, "media-right-margin");
    size.top = IntegerMember(cups, paper, "media-top-margin");
    size.bottom = IntegerMember(cups, paper, "media-bottom-margin");
    return true;
}

QPageLayout DefaultPageLayout(const CupsCalls& cups, cups_dest_t* dest, cups_dinfo_t* info) {
    cups_size_t size{};
    if (!DefaultPaper(cups, dest, info, size) || size.width <= 0 || size.length <= 0) {
        // A printer that names no paper of its own gets the report's own paper, whole.
        return LetterPageLayout();
    }
    const QPageSize paper(QSizeF(Points(size.width), Points(size.length)), QPageSize::Point,
                          QString::fromUtf8(size.media));
    const QMarginsF portrait(Points(size.left), Points(size.top), Points(size.right),
                             Points(size.bottom));
    if (!Landscape(cups, dest, info))
        return QPageLayout(paper, QPageLayout::Portrait, portrait, QPageLayout::Point);
    // Turned a quarter to the left: the sheet's top edge becomes the page's left edge.
    const QMarginsF turned(portrait.top(), portrait.right(), portrait.bottom(), portrait.left());
    return QPageLayout(paper, QPageLayout::Landscape, turned, QPageLayout::Point);
}

} // namespace

std::optional<PrinterQueue> FindPrinterQueue(const std::string& name) {
    const CupsCalls* const cups = Cups();
    if (cups == nullptr)
        return std::nullopt;
    cups_dest_t* dest =
        cups->GetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr);
    if (!dest)
        return std::nullopt;
    cups_dinfo_t* info = cups->CopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    PrinterQueue queue;
    queue.Name = dest->name;
    queue.PageLayout = DefaultPageLayout(*cups, dest, info);
    const char* accepting =
        cups->GetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    queue.AcceptingJobs = !accepting || std::strcmp(accepting, "false") != 0;
    const char* state = cups->GetOption("printer-state", dest->num_options, dest->options);
    queue.Stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
    cups->FreeDestInfo(info);
    cups->FreeDests(1, dest);
    return queue;
}

} // namespace Kolvaro
