#pragma once
// The family a font asks for, so that Qt finds its face without a search.

#include <QString>

namespace Kolvaro {

// The family itself where it is installed; else the first of Qt's substitutes for it
// (QFont::insertSubstitution) that is installed; else the family, left to the system's
// fallbacks. Qt looks a family it does not have up among fontconfig's fallbacks, some 2.5
// million instructions a style, before it tries the family's substitutes and takes the first
// installed one; asking for that substitute gets the same face without the search. Needs the
// application object.
QString FamilyToAskFor(const QString& family);

} // namespace Kolvaro
