#pragma once
// The printer operations that the report pages are drawn with. Positions and widths are in
// inches from the top-left corner of the page's printable area, y growing downwards.

#include <string>

namespace Kolvaro {

// A picture that the surface can draw: formula sheet 1..11 or the logo.
struct PictureId {
    int Sheet = 0; // 1..10 by method number, 11 = Hazen with a compaction factor; 0 = logo

    static PictureId FormulaSheet(int index) { return PictureId{index}; }
    static PictureId Logo() { return PictureId{0}; }
    bool IsLogo() const { return Sheet == 0; }
    bool operator==(const PictureId&) const = default;
};

// How a printed item leaves the print position.
enum class PrintEnd {
    NewLine,    // CurrentX = 0, CurrentY grows by one line height of the current font
    StayOnLine, // CurrentX grows by the item's width
    NextZone,   // CurrentX moves to the next print zone (every 14 average character widths)
};

class PrintingSurface {
public:
    virtual ~PrintingSurface() = default;

    // Changing the name keeps the current size and styles.
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontBold(bool on) = 0;
    virtual void SetFontItalic(bool on) = 0;
    virtual void SetFontUnderline(bool on) = 0;

    // Text is drawn with the top of its line at CurrentY.
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double inches) = 0;
    virtual void SetCurrentY(double inches) = 0;

    // Draws the text at the current position. An empty item draws nothing but still moves
    // the position as its end asks. The first output begins the document.
    virtual void Print(const std::string& text, PrintEnd end) = 0;
    // Width of the text in the current font, inches, trailing blanks included.
    virtual double TextWidth(const std::string& text) const = 0;

    // At natural size, top-left corner at (x, y).
    virtual void PaintPicture(PictureId picture, double x, double y) = 0;
    // Scaled into the box of width by height inches, whatever the picture's proportions.
    virtual void PaintPicture(PictureId picture, double x, double y, double width,
                              double height) = 0;

    // Ends the current page: the next output goes to a new page, the position is back at
    // (0, 0), the font settings stay.
    virtual void NewPage() = 0;
    // Ends the document; directly after NewPage it adds no empty page.
    virtual void EndDoc() = 0;
};

} // namespace Kolvaro
