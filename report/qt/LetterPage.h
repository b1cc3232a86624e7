#pragma once
// The paper of the report and the summary when no printer chooses it: US Letter, upright, with
// no margins, since the pages place every item themselves from the sheet's corner.

#include <QPageLayout>

namespace Kolvaro {

QPageLayout LetterPageLayout();

} // namespace Kolvaro
