#include "ui/fonts/qt/WindowFonts.h"

#include "ui/form/Form1Layout.h"

#include <QApplication>
#include <QFontDatabase>

namespace Kolvaro {

namespace {

const QString BoldFamily = QStringLiteral("MS Sans Serif");
const QString SubstituteFamily = QStringLiteral("Liberation Sans");

// The family the bold captions ask for. Qt looks a family it does not have up through
// fontconfig's fallbacks before it tries the substitute, about 5 million instructions at
// start-up; so when "MS Sans Serif" is not installed and its substitute is, the captions ask
// for the substitute itself, the face Qt would end with either way. Decided once, after the
// first call has the font database.
const QString& BoldCaptionFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        return !installed.contains(BoldFamily, Qt::CaseInsensitive) &&
                       installed.contains(SubstituteFamily, Qt::CaseInsensitive)
                   ? SubstituteFamily
                   : BoldFamily;
    }();
    return family;
}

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
    QFont font(BoldCaptionFamily());
    font.setPointSizeF(Layout::BoldFontPoints);
    font.setBold(true);
    return font;
}

} // namespace Kolvaro
