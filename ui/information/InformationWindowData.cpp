#include "ui/information/InformationWindowData.h"

namespace Kolvaro {

namespace {

using Role = InformationButtonRole;

constexpr std::array<InformationWindowData, InformationWindowCount> Layouts{{
    {InformationWindowId::Background,
     "Background",
     "Kolvaro - Background",
     300,
     300,
     8640,
     6210,
     6.0,
     4.3125,
     "Background.svg",
     {{{Role::OKButton, "OK", 4200, 6780}, {}}},
     1,
     true},
    {InformationWindowId::Instruct,
     "Instruct",
     "Kolvaro - Instructions",
     360,
     180,
     8640,
     6210,
     6.0,
     4.3125,
     "Instruct.svg",
     {{{Role::OKButton, "OK", 3420, 6660}, {Role::AppendixButton, "Appendix", 4560, 6660}}},
     2,
     true},
    {InformationWindowId::Appendix,
     "Appendix",
     "Kolvaro - Appendix",
     480,
     480,
     8640,
     4830,
     6.0,
     3.354,
     "Appendix.svg",
     {{{Role::OKButton, "OK", 4260, 6782}, {}}},
     1,
     false},
    {InformationWindowId::Disclaimer,
     "Disclaimer",
     "Kolvaro - License Agreement & Disclaimer",
     360,
     300,
     8640,
     6435,
     6.0,
     4.4715,
     "Disclaimer.svg",
     {{{Role::OKButton, "OK", 4020, 6840}, {}}},
     1,
     true},
    {InformationWindowId::About,
     "About",
     "About Kolvaro",
     540,
     420,
     8250,
     5835,
     5.724,
     4.057,
     "About.svg",
     {{{Role::OKButton, "OK", 4080, 6480}, {}}},
     1,
     true},
}};

} // namespace

const InformationWindowData& InformationWindowLayout(InformationWindowId id) {
    return Layouts[static_cast<std::size_t>(IndexOf(id))];
}

} // namespace Kolvaro
