#include "ui/fonts/qt/WindowFonts.h"

#include "ui/form/Form1Layout.h"

#include <QApplication>

#include "resources/typesetting/InstalledFamily.h"

namespace Kolvaro {

namespace {

const QString BoldFamily = QStringLiteral("MS Sans Serif");
const QString SubstituteFamily = QStringLiteral("Liberation Sans");

} // namespace

void InstallFontSubstitutes() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitution(BoldFamily, SubstituteFamily);
    QApplication::setFont(DefaultWindowFont());
}

QFont DefaultWindowFont() {
    QFont font(SubstituteFamily);
    font.setPointSizeF(Layout::BoldFontPoints);
    return font;
}

QFont BoldCaptionFont() {
    // Asked for by the family Qt would end with, where "MS Sans Serif" is not installed.
    QFont font(FamilyToAskFor(BoldFamily));
    font.setPointSizeF(Layout::BoldFontPoints);
    font.setBold(true);
    return font;
}

} // namespace Kolvaro
