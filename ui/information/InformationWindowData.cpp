#include "ui/information/InformationWindowData.h"

namespace Kolvaro {

namespace {

using Role = InformationButtonRole;

constexpr std::array<InformationWindowData, InformationWindowCount> Layouts{{
    {.Id = InformationWindowId::Background,
     .Name = "Background",
     .Caption = "Kolvaro - Background",
     .PictureLeft = 300,
     .PictureTop = 300,
     .PictureWidth = 8640,
     .PictureHeight = 6210,
     .PictureNaturalWidth = 6.0,
     .PictureNaturalHeight = 4.3125,
     .PictureFile = "Background.svg",
     .Buttons = {{{.Role = Role::OKButton, .Caption = "OK", .Left = 4200, .Top = 6780}, {}}},
     .ButtonCount = 1,
     .HasIcon = true},
    {.Id = InformationWindowId::Instruct,
     .Name = "Instruct",
     .Caption = "Kolvaro - Instructions",
     .PictureLeft = 360,
     .PictureTop = 180,
     .PictureWidth = 8640,
     .PictureHeight = 6210,
     .PictureNaturalWidth = 6.0,
     .PictureNaturalHeight = 4.3125,
     .PictureFile = "Instruct.svg",
     .Buttons =
         {{{.Role = Role::OKButton, .Caption = "OK", .Left = 3420, .Top = 6660},
           {.Role = Role::AppendixButton, .Caption = "Appendix", .Left = 4560, .Top = 6660}}},
     .ButtonCount = 2,
     .HasIcon = true},
    {.Id = InformationWindowId::Appendix,
     .Name = "Appendix",
     .Caption = "Kolvaro - Appendix",
     .PictureLeft = 480,
     .PictureTop = 480,
     .PictureWidth = 8640,
     .PictureHeight = 4830,
     .PictureNaturalWidth = 6.0,
     .PictureNaturalHeight = 3.354,
     .PictureFile = "Appendix.svg",
     .Buttons = {{{.Role = Role::OKButton, .Caption = "OK", .Left = 4260, .Top = 6782}, {}}},
     .ButtonCount = 1,
     .HasIcon = false},
    {.Id = InformationWindowId::Disclaimer,
     .Name = "Disclaimer",
     .Caption = "Kolvaro - License Agreement & Disclaimer",
     .PictureLeft = 360,
     .PictureTop = 300,
     .PictureWidth = 8640,
     .PictureHeight = 6435,
     .PictureNaturalWidth = 6.0,
     .PictureNaturalHeight = 4.4715,
     .PictureFile = "Disclaimer.svg",
     .Buttons = {{{.Role = Role::OKButton, .Caption = "OK", .Left = 4020, .Top = 6840}, {}}},
     .ButtonCount = 1,
     .HasIcon = true},
    {.Id = InformationWindowId::About,
     .Name = "About",
     .Caption = "About Kolvaro",
     .PictureLeft = 540,
     .PictureTop = 420,
     .PictureWidth = 8250,
     .PictureHeight = 5835,
     .PictureNaturalWidth = 5.724,
     .PictureNaturalHeight = 4.057,
     .PictureFile = "About.svg",
     .Buttons = {{{.Role = Role::OKButton, .Caption = "OK", .Left = 4080, .Top = 6480}, {}}},
     .ButtonCount = 1,
     .HasIcon = true},
}};

} // namespace

const InformationWindowData& InformationWindowLayout(InformationWindowId id) {
    return Layouts[static_cast<std::size_t>(IndexOf(id))];
}

} // namespace Kolvaro
