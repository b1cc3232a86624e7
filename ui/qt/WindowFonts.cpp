#include "ui/qt/WindowFonts.h"

#include "ui/form/Form1Layout.h"

namespace Kolvaro {

void InstallFontSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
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
