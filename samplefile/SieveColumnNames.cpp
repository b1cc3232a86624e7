#include "samplefile/SieveColumnNames.h"

#include <array>
#include <string>

#include "calc/Blanks.h"

namespace Kolvaro {
namespace {

// A caption is made of words of two families: the percent family (% Finer, % Retained) and the
// sieve family (a diameter, a sieve number).
enum class Family { None, Percent, Sieve };

struct Word {
    Family WordFamily = Family::None;
    // The column that the word decides ("passing", "mm"); Other for a word that only opens a
    // caption of its family ("%", "sieve") or one that is no caption word at all.
    SieveColumn Decides = SieveColumn::Other;
    bool Decisive = false;
};

struct WordClass {
    std::string_view Text;
    Word Meaning;
};

constexpr Word Opens(Family family) {
    return {family, SieveColumn::Other, false};
}
constexpr Word Decides(Family family, SieveColumn column) {
    return {family, column, true};
}

constexpr std::array<WordClass, 24> Words{{
    {"%", Opens(Family::Percent)},
    {"percent", Opens(Family::Percent)},
    {"pct", Opens(Family::Percent)},
    {"cum", Opens(Family::Percent)},
    {"cumulative", Opens(Family::Percent)},
    {"sieve", Opens(Family::Sieve)},
    {"grain", Opens(Family::Sieve)},
    {"particle", Opens(Family::Sieve)},
    {"finer", Decides(Family::Percent, SieveColumn::PercentFiner)},
    {"passing", Decides(Family::Percent, SieveColumn::PercentFiner)},
    {"pass", Decides(Family::Percent, SieveColumn::PercentFiner)},
    {"passed", Decides(Family::Percent, SieveColumn::PercentFiner)},
    {"retained", Decides(Family::Percent, SieveColumn::Retained)},
    {"ret", Decides(Family::Percent, SieveColumn::Retained)},
    {"no", Decides(Family::Sieve, SieveColumn::SieveNumber)},
    {"#", Decides(Family::Sieve, SieveColumn::SieveNumber)},
    {"number", Decides(Family::Sieve, SieveColumn::SieveNumber)},
    {"mesh", Decides(Family::Sieve, SieveColumn::SieveNumber)},
    {"dia", Decides(Family::Sieve, SieveColumn::Diameter)},
    {"diameter", Decides(Family::Sieve, SieveColumn::Diameter)},
    {"size", Decides(Family::Sieve, SieveColumn::Diameter)},
    {"opening", Decides(Family::Sieve, SieveColumn::Diameter)},
    {"aperture", Decides(Family::Sieve, SieveColumn::Diameter)},
    {"mm", Decides(Family::Sieve, SieveColumn::Diameter)},
}};

Word Classify(std::string_view word) {
    for (const WordClass& known : Words)
        if (known.Text == word)
            return known.Meaning;
    return {};
}

bool IsWordBreak(char c) {
    return IsBlank(c) || c == '/' || c == ':' || c == ',' || c == ';';
}

// Lower-case words: "Sieve(mm)" is "sieve" and "mm", "%Passing" is "%" and "passing",
// "Dia." is "dia"; brackets and points at a word's ends are dropped.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    const auto finish = [&] {
        while (!word.empty() && std::string_view("()[].").find(word.back()) != std::string::npos)
            word.pop_back();
        std::size_t start = 0;
        while (start < word.size() &&
               std::string_view("()[].").find(word[start]) != std::string_view::npos)
            ++start;
        if (start < word.size())
            words.push_back(word.substr(start));
        word.clear();
    };
    for (const char c : text) {
        if (IsWordBreak(c)) {
            finish();
            continue;
        }
        if (c == '(' || c == '[' || c == '%')
            finish();
        word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (c == '%')
            finish();
    }
    finish();
    return words;
}

struct Caption {
    Family CaptionFamily = Family::None;
    SieveColumn Decided = SieveColumn::Other;
    bool Decisive = false;

    SieveColumn Column() const {
        if (Decisive)
            return Decided;
        if (CaptionFamily == Family::Percent)
            return SieveColumn::PercentFiner; // "%", "Percent"
        if (CaptionFamily == Family::Sieve)
            return SieveColumn::Diameter; // "Sieve"
        return SieveColumn::Other;
    }
};

// A word opens a new caption when it cannot belong to the one before: a word of the other
// family, a deciding word that decides otherwise, or an opening word ("%", "Sieve") after a
// decided caption that its next word carries on ("% Finer % Retained", but "Passing %").
std::vector<Caption> CaptionsOf(std::string_view text) {
    const std::vector<std::string> words = WordsOf(text);
    std::vector<Caption> captions;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word word = Classify(words[i]);
        bool opens = captions.empty();
        if (!opens && word.WordFamily != Family::None) {
            const Caption& current = captions.back();
            const bool otherFamily =
                current.CaptionFamily != Family::None && current.CaptionFamily != word.WordFamily;
            if (word.Decisive) {
                opens = otherFamily || (current.Decisive && current.Decided != word.Decides);
            } else {
                const bool nextCarriesOn =
                    i + 1 < words.size() && Classify(words[i + 1]).WordFamily == word.WordFamily;
                opens = otherFamily || (current.Decisive && nextCarriesOn);
            }
        }
        if (opens)
            captions.emplace_back();
        Caption& caption = captions.back();
        if (word.WordFamily == Family::None)
            continue;
        caption.CaptionFamily = word.WordFamily;
        if (word.Decisive && !caption.Decisive) {
            caption.Decisive = true;
            caption.Decided = word.Decides;
        }
    }
    return captions;
}

} // namespace

SieveColumn ColumnNamed(std::string_view caption) {
    const std::vector<Caption> captions = CaptionsOf(caption);
    return captions.size() == 1 ? captions.front().Column() : SieveColumn::Other;
}

std::vector<SieveColumn> ColumnsNamedInWords(std::string_view header) {
    std::vector<SieveColumn> columns;
    for (const Caption& caption : CaptionsOf(header))
        columns.push_back(caption.Column());
    return columns;
}

} // namespace Kolvaro
