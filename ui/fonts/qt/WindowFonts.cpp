#include "ui/fonts/qt/WindowFonts.h"

#include "ui/form/Form1Layout.h"

#include <QApplication>

namespace Kolvaro {

void InstallFontSubstitutes() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QApplication::setFont(DefaultWindowFont());
}

QFont DefaultWindowFont() {
    QFont font("Liberation Sans");
    font.setPointSizeF(Layout::BoldFontPoints);
    return font;
}

QFont BoldCaptionFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(Layout::BoldFontPoints);
    font.setBold(true);
    return font;
}

} // namespace Kolvaro
