#pragma once
// The report's pages as a PDF document in memory: what a PDF file receives and what a print
// queue is sent.

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>
#include <QString>

#include <functional>

#include <optional>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"

class QPdfWriter;

namespace Kolvaro {

// Dots per inch: twenty to the point, so that every whole and half point size is a whole
// number of device pixels and prints exact.
inline constexpr int ReportPdfResolution = 1440;

// A document whose pages draw puts on a PDF writer of the layout, with the title. When
// SOURCE_DATE_EPOCH is set it is the same byte for byte on every run: its creation date is that
// moment and nothing in it depends on the process. draw returns false when the pages could not
// be drawn; the result is then nothing.
std::optional<QByteArray> RenderPdf(const QPageLayout& layout, const QString& title,
                                    const std::function<bool(QPdfWriter&)>& draw);

// Draws the ticked methods' pages (PrintReport) on paper of the layout's size; the page's
// origin is the top-left corner of the layout's margins, the printable area. Needs at least one
// ticked box. As RenderPdf; nothing when the document could not be drawn.
std::optional<QByteArray> RenderReportPdf(const QPageLayout& layout, CalcState& state,
                                          const ReportInput& input, const ReportLocale& locale,
                                          CalcWindow& window);

// The document with its information dictionary's creation date set to the moment. The
// date keeps the length and the UTC offset that the PDF writer gave it, so the file's cross
// references stay right; a document without a creation date is returned as it is.
QByteArray WithCreationDate(QByteArray pdf, const QDateTime& moment);

} // namespace Kolvaro
