#pragma once
// A printing surface with fixed metrics that records what is drawn, for the report logic.

#include <string>
#include <vector>

#include "report/PrintingSurfaceBase.h"

namespace Kolvaro::Testing {

// Every character is Size/144 in wide (1/12 in at 12 pt), a line is Size/60 in high (0.2 in
// at 12 pt), so a 12-pt print zone is 14/12 in.
struct RecordedItem {
    enum class Kind { Text, Picture, PageBreak, EndOfDocument } What = Kind::Text;
    int Page = 0; // 1-based page of the document it was drawn on
    double X = 0.0;
    double Y = 0.0;
    double Width = 0.0;  // text width or picture box, inches
    double Height = 0.0; // picture box, inches; 0 for a picture at natural size
    std::string Text;
    SurfaceFont Font;
    PictureId Picture;
};

class RecordingSurface : public PrintingSurfaceBase {
public:
    std::vector<RecordedItem> Items;
    int DocumentsBegun = 0;

    static double CharWidth(double points) { return points / 144.0; }
    static double LineOf(double points) { return points / 60.0; }

    // The texts drawn, in order; the first one with the given text.
    const RecordedItem* FindText(const std::string& text, int page = 1) const {
        for (const RecordedItem& item : Items)
            if (item.What == RecordedItem::Kind::Text && item.Text == text && item.Page == page)
                return &item;
        return nullptr;
    }
    std::vector<RecordedItem> Pictures() const {
        std::vector<RecordedItem> pictures;
        for (const RecordedItem& item : Items)
            if (item.What == RecordedItem::Kind::Picture)
                pictures.push_back(item);
        return pictures;
    }

protected:
    bool BeginDocument() override {
        ++DocumentsBegun;
        return true;
    }
    void BeginNextPage() override { Items.push_back(Marker(RecordedItem::Kind::PageBreak)); }
    void EndDocument() override { Items.push_back(Marker(RecordedItem::Kind::EndOfDocument)); }
    double MeasureText(const SurfaceFont& font, const std::string& text) const override {
        return static_cast<double>(text.size()) * CharWidth(font.Size);
    }
    double LineHeight(const SurfaceFont& font) const override { return LineOf(font.Size); }
    double AverageCharWidth(const SurfaceFont& font) const override { return CharWidth(font.Size); }
    void DrawText(const SurfaceFont& font, double x, double y, const std::string& text) override {
        RecordedItem item = Marker(RecordedItem::Kind::Text);
        item.X = x;
        item.Y = y;
        item.Width = MeasureText(font, text);
        item.Text = text;
        item.Font = font;
        Items.push_back(item);
    }
    void DrawPicture(PictureId picture, double x, double y) override {
        DrawPicture(picture, x, y, 0.0, 0.0);
    }
    void DrawPicture(PictureId picture, double x, double y, double width, double height) override {
        RecordedItem item = Marker(RecordedItem::Kind::Picture);
        item.X = x;
        item.Y = y;
        item.Width = width;
        item.Height = height;
        item.Picture = picture;
        Items.push_back(item);
    }

private:
    RecordedItem Marker(RecordedItem::Kind kind) const {
        RecordedItem item;
        item.What = kind;
        item.Page = PageCount();
        return item;
    }
};

} // namespace Kolvaro::Testing
