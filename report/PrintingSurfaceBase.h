#pragma once
// The part of a printing surface that is the same on every device: the print position, the
// current font, print zones and the document and page lifecycle. A device adds font metrics
// and drawing.

#include "report/PrintingSurface.h"
#include "report/SurfaceFont.h"

namespace Kolvaro {

class PrintingSurfaceBase : public PrintingSurface {
public:
    void SetFontName(const std::string& name) override { CurrentFont.Name = name; }
    void SetFontSize(double points) override { CurrentFont.Size = points; }
    void SetFontBold(bool on) override { CurrentFont.Bold = on; }
    void SetFontItalic(bool on) override { CurrentFont.Italic = on; }
    void SetFontUnderline(bool on) override { CurrentFont.Underline = on; }

    double CurrentX() const override { return PositionX; }
    double CurrentY() const override { return PositionY; }
    void SetCurrentX(double inches) override { PositionX = inches; }
    void SetCurrentY(double inches) override { PositionY = inches; }

    void Print(const std::string& text, PrintEnd end) override;
    double TextWidth(const std::string& text) const override;
    void PaintPicture(PictureId picture, double x, double y) override;
    void PaintPicture(PictureId picture, double x, double y, double width, double height) override;
    void NewPage() override;
    void EndDoc() override;

    const SurfaceFont& Font() const { return CurrentFont; }
    // True once the device could not begin the document; nothing is drawn after that.
    bool Failed() const { return BeginFailed; }
    // Pages begun so far in the current or last document.
    int PageCount() const { return PagesBegun; }

protected:
    // Device operations, in inches. BeginDocument starts the first page.
    virtual bool BeginDocument() = 0;
    virtual void BeginNextPage() = 0;
    virtual void EndDocument() = 0;
    virtual double MeasureText(const SurfaceFont& font, const std::string& text) const = 0;
    virtual double LineHeight(const SurfaceFont& font) const = 0;
    virtual double AverageCharWidth(const SurfaceFont& font) const = 0;
    // Draws the text with the top of its line at y.
    virtual void DrawText(const SurfaceFont& font, double x, double y, const std::string& text) = 0;
    virtual void DrawPicture(PictureId picture, double x, double y) = 0;
    virtual void DrawPicture(PictureId picture, double x, double y, double width,
                             double height) = 0;

private:
    // Begins the document or the page that a NewPage asked for; false when nothing may be
    // drawn.
    bool ReadyForOutput();

    SurfaceFont CurrentFont;
    double PositionX = 0.0; // inches
    double PositionY = 0.0; // inches
    bool DocumentOpen = false;
    bool PageBreakPending = false;
    bool BeginFailed = false;
    int PagesBegun = 0;
};

} // namespace Kolvaro
