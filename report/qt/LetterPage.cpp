#include "report/qt/LetterPage.h"

#include <QMarginsF>
#include <QPageSize>

namespace Kolvaro {

QPageLayout LetterPageLayout() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Inch);
}

} // namespace Kolvaro
