#include "report/qt/PdfReport.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <unistd.h>

#include "report/PrintReport.h"
#include "report/qt/CheckedWriteDevice.h"
#include "report/qt/LetterPage.h"
#include "report/qt/ReportPdf.h"

namespace Kolvaro {

namespace {

PdfOutcome Failure(std::string* cause, const std::string& text) {
    if (cause)
        *cause = text;
    return PdfOutcome::WriteFailed;
}

// A device or pipe named by the user: there is no file to replace, so it is written directly.
PdfOutcome WriteToDevice(const QString& path, CalcState& state, const ReportInput& input,
                         const ReportLocale& locale, CalcWindow& window, std::string* cause) {
    QFile device(path);
    errno = 0;
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure(cause, FailureCauseOf(errno, device));
    return WriteReportPdf(device, state, input, locale, window, cause);
}

} // namespace

PdfOutcome WriteReportPdf(QIODevice& device, CalcState& state, const ReportInput& input,
                          const ReportLocale& locale, CalcWindow& window, std::string* cause) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PdfOutcome::NoMethods;
    }
    const std::optional<QByteArray> pdf =
        RenderReportPdf(LetterPageLayout(), state, input, locale, window);
    if (!pdf)
        return Failure(cause, SystemErrorText(EIO));
    CheckedWriteDevice checked(device);
    // In blocks, as the PDF engine would write them, so that a device which fails part way is
    // seen at the block it refused.
    constexpr qsizetype Block = 16 * 1024;
    for (qsizetype at = 0; at < pdf->size() && !checked.Failed(); at += Block)
        checked.write(pdf->constData() + at, std::min(Block, pdf->size() - at));
    if (!checked.Finish())
        return Failure(cause, checked.FailureCause());
    return PdfOutcome::Written;
}

PdfOutcome PrintReportToPdf(const QString& path, CalcState& state, const ReportInput& input,
                            const ReportLocale& locale, CalcWindow& window, std::string* cause) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PdfOutcome::NoMethods;
    }
    // QSaveFile's own texts for these two are not the system's; say it as the system would.
    const QFileInfo target(path);
    if (target.isDir())
        return Failure(cause, SystemErrorText(EISDIR));
    if (target.exists() && !target.isFile())
        return WriteToDevice(path, state, input, locale, window, cause);
    if (target.exists() && !target.isWritable())
        return Failure(cause, SystemErrorText(EACCES));

    // Unbuffered: the gathering device passes large blocks, and each write that fails is
    // seen at once rather than in a flush that the save file would not count as failed.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure(cause, FailureCauseOf(errno, file));
    const PdfOutcome written = WriteReportPdf(file, state, input, locale, window, cause);
    if (written != PdfOutcome::Written) {
        file.cancelWriting();
        return written;
    }
    // A full disk or a lost network file may only show here; the save file ignores it.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        file.cancelWriting();
        return Failure(cause, SystemErrorText(error));
    }
    errno = 0;
    if (!file.commit())
        return Failure(cause, FailureCauseOf(errno, file));
    return PdfOutcome::Written;
}

std::string PdfWriteFailedText(const QString& path, const std::string& cause) {
    return "The report could not be written to the file " + path.toStdString() + ": " + cause + ".";
}

} // namespace Kolvaro
