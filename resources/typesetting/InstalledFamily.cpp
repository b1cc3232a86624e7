#include "resources/typesetting/InstalledFamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace Kolvaro {

QString FamilyToAskFor(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    // Qt keeps substitutes in lower case: the family is given as the font database spells it.
    for (const QString& substitute : QFont::substitutes(family))
        for (const QString& name : installed)
            if (name.compare(substitute, Qt::CaseInsensitive) == 0)
                return name;
    return family;
}

} // namespace Kolvaro
