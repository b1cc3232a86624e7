#include "ui/qt/AtSpiCallsData.h"

namespace Kolvaro {

namespace {

constexpr std::string_view Numbers = "dinuqyx";

constexpr AtSpiProperty Properties[] = {
    {AtSpiAccessible, "Name", ""},
    {AtSpiAccessible, "Description", ""},
    {AtSpiAccessible, "Parent", ""},
    {AtSpiAccessible, "ChildCount", ""},
    {AtSpiApplication, "ToolkitName", ""},
    {AtSpiApplication, "Version", ""},
    {AtSpiApplication, "Id", "i"},
    {AtSpiAction, "NActions", ""},
    {AtSpiText, "CharacterCount", ""},
    {AtSpiText, "CaretOffset", ""},
    {AtSpiValue, "CurrentValue", Numbers},
    {AtSpiValue, "MinimumValue", ""},
    {AtSpiValue, "MaximumValue", ""},
    {AtSpiValue, "MinimumIncrement", ""},
    {AtSpiTable, "NRows", ""},
    {AtSpiTable, "NColumns", ""},
    {AtSpiTable, "Caption", ""},
    {AtSpiTable, "Summary", ""},
    {AtSpiTable, "NSelectedRows", ""},
    {AtSpiTable, "NSelectedColumns", ""},
    {AtSpiTableCell, "ColumnSpan", ""},
    {AtSpiTableCell, "Position", ""},
    {AtSpiTableCell, "RowSpan", ""},
    {AtSpiTableCell, "Table", ""},
};

constexpr AtSpiMethod Methods[] = {
    {AtSpiAccessible, "GetChildAtIndex", "i"},
    {AtSpiComponent, "Contains", "iiu"},
    {AtSpiComponent, "GetAccessibleAtPoint", "iiu"},
    {AtSpiComponent, "GetExtents", "u"},
    {AtSpiComponent, "GetPosition", "u"},
    {AtSpiAction, "DoAction", "i"},
    {AtSpiAction, "GetName", "i"},
    {AtSpiAction, "GetDescription", "i"},
    {AtSpiAction, "GetKeyBinding", "i"},
    {AtSpiText, "AddSelection", "ii"},
    {AtSpiText, "GetAttributeRun", "ib"},
    {AtSpiText, "GetAttributeValue", "is"},
    {AtSpiText, "GetAttributes", "i"},
    {AtSpiText, "GetBoundedRanges", "iiiiuuu"},
    {AtSpiText, "GetCharacterAtOffset", "i"},
    {AtSpiText, "GetCharacterExtents", "iu"},
    {AtSpiText, "GetOffsetAtPoint", "iiu"},
    {AtSpiText, "GetRangeExtents", "iiu"},
    {AtSpiText, "GetSelection", "i"},
    {AtSpiText, "GetText", "ii"},
    {AtSpiText, "GetTextAfterOffset", "iu"},
    {AtSpiText, "GetTextAtOffset", "iu"},
    {AtSpiText, "GetTextBeforeOffset", "iu"},
    {AtSpiText, "RemoveSelection", "i"},
    {AtSpiText, "SetCaretOffset", "i"},
    {AtSpiText, "SetSelection", "iii"},
    {AtSpiEditableText, "CopyText", "ii"},
    {AtSpiEditableText, "CutText", "ii"},
    {AtSpiEditableText, "DeleteText", "ii"},
    {AtSpiEditableText, "InsertText", "isi"},
    {AtSpiEditableText, "PasteText", "i"},
    {AtSpiEditableText, "SetTextContents", "s"},
    {AtSpiTable, "GetAccessibleAt", "ii"},
    {AtSpiTable, "GetIndexAt", "ii"},
    {AtSpiTable, "GetRowAtIndex", "i"},
    {AtSpiTable, "GetColumnAtIndex", "i"},
    {AtSpiTable, "GetRowDescription", "i"},
    {AtSpiTable, "GetColumnDescription", "i"},
    {AtSpiTable, "GetRowExtentAt", "ii"},
    {AtSpiTable, "GetColumnExtentAt", "ii"},
    {AtSpiTable, "GetRowHeader", "i"},
    {AtSpiTable, "GetColumnHeader", "i"},
    {AtSpiTable, "IsRowSelected", "i"},
    {AtSpiTable, "IsColumnSelected", "i"},
    {AtSpiTable, "IsSelected", "ii"},
    {AtSpiTable, "AddRowSelection", "i"},
    {AtSpiTable, "AddColumnSelection", "i"},
    {AtSpiTable, "RemoveRowSelection", "i"},
    {AtSpiTable, "RemoveColumnSelection", "i"},
    {AtSpiTable, "GetRowColumnExtentsAtIndex", "i"},
};

} // namespace

std::span<const AtSpiProperty> AtSpiProperties() {
    return Properties;
}

std::span<const AtSpiMethod> AtSpiMethodsWithArguments() {
    return Methods;
}

} // namespace Kolvaro
