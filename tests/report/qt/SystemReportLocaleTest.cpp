// The report date: today, or the day that SOURCE_DATE_EPOCH names.

#include <QDate>

#include <gtest/gtest.h>

#include <cstdlib>

#include "report/qt/SystemReportLocale.h"

namespace Kolvaro::Testing {
namespace {

TEST(SystemReportLocale, ReportDateFollowsSourceDateEpoch) {
    struct Case {
        const char* Name;
        const char* Epoch; // nullptr: unset
        QDate Expected;
    } cases[] = {
        {"LastSecondOfADay", "1715990399", QDate(2024, 5, 17)},
        {"MidnightUtc", "1715990400", QDate(2024, 5, 18)},
        {"Unset", nullptr, QDate::currentDate()},
        {"NotANumber", "yesterday", QDate::currentDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Epoch)
            setenv("SOURCE_DATE_EPOCH", c.Epoch, 1);
        else
            unsetenv("SOURCE_DATE_EPOCH");
        EXPECT_EQ(ReportDate(), c.Expected);
    }
    unsetenv("SOURCE_DATE_EPOCH");
}

} // namespace
} // namespace Kolvaro::Testing
