#pragma once
// The lines of a sample file as the reader and the writers see them: a field line's caption
// and text, and the texts that read back as a field's or a cell's own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Sample.h"

namespace Kolvaro {

// The texts that a file's field lines give: the form's fields (SampleFieldCaptions, in form
// order), then the water temperature.
inline constexpr std::size_t SampleFileFieldCount = 9;
const char* SampleFileFieldCaption(std::size_t field);
std::string& SampleFileFieldText(Sample& sample, std::size_t field);
const std::string& SampleFileFieldText(const Sample& sample, std::size_t field);

// A file of masses retained has one field line more, the pan's diameter (PanDiameterCaption);
// in a file of % finer that line is a comment like any other.
inline constexpr std::size_t PanDiameterField = SampleFileFieldCount;

struct SampleFieldLine {
    std::size_t Field = 0; // below SampleFileFieldCount, or PanDiameterField
    std::string Text;
};

// A comment line "# Caption: text" (blanks trimmed) with one of the file's field captions, in
// any case; nothing for any other line. The pan's diameter counts only with masses set.
std::optional<SampleFieldLine> ReadSampleFieldLine(std::string_view line, bool masses = false);

// The text of a field line that reads back as text.
std::string FieldLineText(const std::string& text);
// A row's cell that reads back as text on a line of any separator.
std::string RowCellText(const std::string& text);

} // namespace Kolvaro
