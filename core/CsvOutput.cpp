#include "CsvOutput.h"

#include "ColumnText.h"
#include "DiskName.h"
#include "Encoding.h"
#include "ShiftJisText.h"
#include "UnpaddedFileName.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

namespace {

// A spreadsheet takes a cell that begins with one of these for a formula
// (after a tab or a CR, once it has stripped them).
bool ReadAsFormula(std::string_view Text)
{
    return !Text.empty() && std::string_view("=+-@\t\r").find(Text.front()) != std::string_view::npos;
}

// Column text loses its padding; a path keeps every byte (Padded false).
void AppendText(std::string& Row, std::string Text, const TCsvForm& Form, bool Padded = true)
{
    if (Padded) Text.erase(Text.find_last_not_of(' ') + 1);
    if (!Form.Exact && ReadAsFormula(Text)) Text.insert(0, 1, '\'');
    if (Text.find_first_of(",\"\r\n") == std::string::npos) {
        Row += Text;
        return;
    }
    Row += '"';
    for (const char c : Text) {
        if (c == '"') Row += '"';
        Row += c;
    }
    Row += '"';
}

// Paths as text, one a line, in the order given.
std::string PathsText(const TCheckResult& Check, const std::vector<std::uint32_t>& Files)
{
    std::string Text;
    for (const std::uint32_t File : Files) {
        if (!Text.empty()) Text += '\n';
        Text += DiskPathText(Check.Files[File].Path);
    }
    return Text;
}

} // namespace

void WriteCsv(const TLibList& LibList, TBlockWriter& Writer, const TCsvForm& Form, const TCheckResult* Check)
{
    const std::string_view LineEnd = Form.Spreadsheet ? "\r\n" : "\n";
    if (Form.Spreadsheet) Writer.Copy(Utf8ByteOrderMark);
    Writer.Copy("No,ID,Date,Byte,Ref,T,FileName,SoftName");
    if (Check) Writer.Copy(",Status,Found,Candidates");
    Writer.Copy(LineEnd);
    std::string Row;  // one buffer for every row
    for (const TLibRecord* Record : LibList) {
        Row = std::to_string(Record->No) + ',';
        // Text as the file held it, controls that could steer a terminal shown as U+FFFD.
        const auto Text = [&](TColumn Column) { return ColumnText(*Record, Column, TControlCharacters::Replace); };
        AppendText(Row, Text(IdColumn), Form);
        Row += ',';
        AppendText(Row, Text(DateColumn), Form);
        Row += ',' + std::to_string(Record->Byte) + ',' + std::to_string(Record->Ref) + ',';
        AppendText(Row, Text(TypeColumn), Form);
        Row += ',';
        AppendText(Row, UnpaddedFileName(Text(FileNameColumn)), Form);
        Row += ',';
        AppendText(Row, Text(SoftNameColumn), Form);
        if (Check) {
            const TEntryCheck& Of = Check->Of(Record);
            Row += ',' + std::string(StatusWord(Of.Status)) + ',';
            AppendText(Row, PathsText(*Check, Of.Found), Form, false);
            Row += ',';
            AppendText(Row, PathsText(*Check, Of.Candidates), Form, false);
        }
        Row += LineEnd;
        Writer.Copy(Row);
    }
    Writer.Flush();
}

} // namespace quenteb
