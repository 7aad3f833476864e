/*
 * Writes library entries to a file, as a listing in a chosen encoding or as CSV. Save and SaveCsv
 * put their writing into a callback, which SaveSafely runs on the file that WriteFileSafely
 * provides, flushing the writer before control goes back.
 */
#include "Save.h"

#include "InOutError.h"
#include "ShiftJisText.h"
#include "platform/SafeSave.h"

namespace quenteb {

void SaveSafely(const std::string& Path, const TContentWriter& Write)
{
    Worded([&] {
        WriteFileSafely(Path, [&](const TFileHandle& File, const std::string& Name) {
            TBlockWriter Writer(File, Name);
            Write(Writer);
            Writer.Flush();
        });
    });
}

std::size_t WriteListing(const TLibList& LibList, TBlockWriter& Writer, const TFileEncoding& Encoding)
{
    if (Encoding.ByteOrderMark) Writer.Copy(Utf8ByteOrderMark);
    std::size_t Replaced = 0;
    std::string Line;  // one buffer for every converted line
    for (const TLibRecord* Record : LibList) {
        if (Record->KeptEncoding() == Encoding.Encoding) {
            Writer.Refer(Record->Kept());
        } else {
            Line.clear();
            // Reached when the line was read as UTF-8 but is kept in another encoding, which the
            // call below takes to be Shift-JIS.
            if (Record->Encoding == Encoding.Encoding && Encoding.Encoding == TEncoding::Utf8) {
                // Back to UTF-8 read, the conversion gives the line as read: nothing to count.
                AppendShiftJisAsUtf8(Line, Record->Kept());
            } else {
                const std::size_t NotCarried = AppendConverted(Line, Record->Kept(), Record->KeptEncoding(), Encoding.Encoding);
                // Back to the encoding read, the conversion gives the line as read.
                if (Record->Encoding != Encoding.Encoding) Replaced += NotCarried;
            }
            // Line is cleared and filled again for a later entry, so the writer must copy it; kept
            // bytes stay with their record and need only be referred to.
            Writer.Copy(Line);
        }
        Writer.Refer("\r\n");
    }
    Writer.Flush();
    return Replaced;
}

std::size_t Save(const TLibList& LibList, const std::string& Path, const TFileEncoding& Encoding)
{
    std::size_t Replaced = 0;
    // A TContentWriter returns nothing, so the count comes out through the captured variable. If
    // SaveSafely throws, no count is returned.
    SaveSafely(Path, [&](TBlockWriter& Writer) { Replaced = WriteListing(LibList, Writer, Encoding); });
    return Replaced;
}

void SaveCsv(const TLibList& LibList, const std::string& Path, const TCsvForm& Form)
{
    SaveSafely(Path, [&](TBlockWriter& Writer) { WriteCsv(LibList, Writer, Form); });
}

} // namespace quenteb
