// The report and the summary written again in the same process: what one document keeps for
// the next (fonts, the words' glyph runs, the text widths, the laid-out formula sheets) must
// not show in the next one's bytes.

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "calc/SilentCalcWindow.h"
#include "report/qt/LetterPage.h"
#include "report/qt/ReportPdf.h"
#include "report/summary/qt/SummaryDocument.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

struct Written {
    CalcInput Input;
    CalcState State;
    ReportInput Report;
};

Written Sample(const char* dia45, const char* company) {
    Written sample;
    sample.Input = EightRowInput();
    sample.Input.Dia[4] = dia45; // the 45 % row
    sample.Input.Porosity = "0.35";
    sample.State = Calculated(sample.Input);
    ReportInput texts = FormTexts();
    texts.Sample.Company = company;
    sample.Report = WithCalculated(texts, sample.Input, sample.State);
    sample.Report.PrintChk.fill(true);
    return sample;
}

QByteArray ReportOf(Written sample) {
    SilentCalcWindow window;
    const std::optional<QByteArray> pdf = RenderReportPdf(
        LetterPageLayout(), sample.State, sample.Report, {"17/05/2024", '.'}, window);
    return pdf.value_or(QByteArray());
}

QByteArray SummaryOf(const Written& sample) {
    return RenderSummaryPdf(LetterPageLayout(), sample.State, sample.Report, {"17/05/2024", '.'})
        .value_or(QByteArray());
}

TEST(RepeatedPdf, EachDocumentIsTheSameAfterOthers) {
    setenv("SOURCE_DATE_EPOCH", "1715904000", 1); // fixed date, fixed font subset order
    const Written first = Sample("0.425", "Acme Drilling Ltd");
    const Written other = Sample("0.33", "Ωmega Λab 中文 Ltd"); // a company the face lacks
    const QByteArray report = ReportOf(first);
    const QByteArray summary = SummaryOf(first);
    ASSERT_FALSE(report.isEmpty());
    ASSERT_FALSE(summary.isEmpty());
    const QByteArray otherReport = ReportOf(other);
    const QByteArray otherSummary = SummaryOf(other);
    EXPECT_NE(otherReport, report);
    EXPECT_NE(otherSummary, summary);
    EXPECT_EQ(ReportOf(first), report);
    EXPECT_EQ(SummaryOf(first), summary);
    EXPECT_EQ(ReportOf(other), otherReport);
    EXPECT_EQ(SummaryOf(other), otherSummary);
    unsetenv("SOURCE_DATE_EPOCH");
}

} // namespace
} // namespace Kolvaro::Testing
