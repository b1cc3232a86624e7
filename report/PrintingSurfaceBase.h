#pragma once
// The part of a printing surface that is the same on every device: the print position, the
// current font, print zones and the document and page lifecycle. A device adds font metrics
// and drawing.

#include "report/PrintingSurface.h"
#include "report/SurfaceFont.h"

namespace Kolvaro {

class PrintingSurfaceBase : public PrintingSurface {
public:
    void SetFontName(const std::string& name) override { font_.Name = name; }
    void SetFontSize(double points) override { font_.Size = points; }
    void SetFontBold(bool on) override { font_.Bold = on; }
    void SetFontItalic(bool on) override { font_.Italic = on; }
    void SetFontUnderline(bool on) override { font_.Underline = on; }

    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double inches) override { x_ = inches; }
    void SetCurrentY(double inches) override { y_ = inches; }

    void Print(const std::string& text, PrintEnd end) override;
    double TextWidth(const std::string& text) const override;
    void PaintPicture(PictureId picture, double x, double y) override;
    void PaintPicture(PictureId picture, double x, double y, double width, double height) override;
    void NewPage() override;
    void EndDoc() override;

    const SurfaceFont& Font() const { return font_; }
    // True once the device could not begin the document; nothing is drawn after that.
    bool Failed() const { return failed_; }
    // Pages begun so far in the current or last document.
    int PageCount() const { return pageCount_; }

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

    SurfaceFont font_;
    double x_ = 0.0; // inches
    double y_ = 0.0; // inches
    bool documentOpen_ = false;
    bool pageBreakPending_ = false;
    bool failed_ = false;
    int pageCount_ = 0;
};

} // namespace Kolvaro
