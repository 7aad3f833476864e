#include "CsvOutput.h"

#include "ShiftJisText.h"

#include <string>
#include <string_view>

namespace {

void AppendText(std::string& Row, std::string_view Field)
{
    std::string Text = DecodeShiftJis(Field, TControlCharacters::Replace);
    Text.erase(Text.find_last_not_of(' ') + 1);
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

} // namespace

void WriteCsv(const TLibList& LibList, TBlockWriter& Writer)
{
    Writer.Copy("No,ID,Date,Byte,Ref,T,FileName,SoftName\n");
    std::string Row;  // one buffer for every row
    for (const TLibRecord* Record : LibList) {
        Row = std::to_string(Record->No) + ',';
        AppendText(Row, Record->ID());
        Row += ',';
        AppendText(Row, Record->Date());
        Row += ',' + std::to_string(Record->Byte) + ',' + std::to_string(Record->Ref) + ',';
        AppendText(Row, Record->T());
        Row += ',';
        AppendText(Row, Record->FileName());
        Row += ',';
        AppendText(Row, Record->SoftName());
        Row += '\n';
        Writer.Copy(Row);
    }
    Writer.Flush();
}
