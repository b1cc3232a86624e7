#pragma once
// A written PDF read back with poppler: its words with their boxes, in inches from the page's
// top-left corner.

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>
#include <string>
#include <vector>

namespace Kolvaro::Testing {

struct PdfWord {
    std::string Text;
    double Left = 0.0; // inches
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
    double FontSize = 0.0; // points
};

struct PdfPages {
    std::vector<std::vector<PdfWord>> Pages;

    static PdfPages Load(const std::string& path) {
        PdfPages pdf;
        std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
        if (!document)
            return pdf;
        for (int i = 0; i < document->pages(); ++i) {
            std::unique_ptr<poppler::page> page(document->create_page(i));
            std::vector<PdfWord> words;
            for (const poppler::text_box& box :
                 page->text_list(poppler::page::text_list_include_font)) {
                const poppler::rectf r = box.bbox();
                const poppler::byte_array utf8 = box.text().to_utf8();
                words.push_back({std::string(utf8.begin(), utf8.end()), r.left() / 72.0,
                                 r.top() / 72.0, r.right() / 72.0, r.bottom() / 72.0,
                                 box.get_font_size()});
            }
            pdf.Pages.push_back(std::move(words));
        }
        return pdf;
    }

    // The first word of the page with this text, or null.
    const PdfWord* Find(int page, const std::string& text) const {
        for (const PdfWord& word : Pages.at(static_cast<std::size_t>(page)))
            if (word.Text == text)
                return &word;
        return nullptr;
    }
};

} // namespace Kolvaro::Testing
