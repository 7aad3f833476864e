#include "DecodedList.h"

#include "Listing.h"
#include "ShiftJisText.h"

#include <string>
#include <string_view>

namespace {

// Lines without control bytes are decoded many at a time: one call of
// iconv costs more than the few bytes of a line.
class TDecodedList : public TListView {
public:
    explicit TDecodedList(TBlockWriter& Writer) : Writer(Writer) {}

    void Clear() override {}
    void Append(std::string_view Line) override
    {
        if (MayHoldControls(Line)) {
            Flush();
            AppendShiftJisAsUtf8(Text, Line, TControlCharacters::Replace);
            Text += '\n';
            Writer.Copy(Text);
            Text.clear();
            return;
        }
        Pending.append(Line).push_back('\n');
        if (Pending.size() >= 16 * 1024) Flush();
    }

    // Decodes what waits; call it once the list is done.
    void Flush()
    {
        if (Pending.empty()) return;
        AppendShiftJisAsUtf8(Text, Pending);
        Writer.Copy(Text);
        Text.clear();
        Pending.clear();
    }

private:
    // A byte that may be a control character; 0x80 may also end a
    // double-byte character, which the exact walk then tells apart.
    static bool MayHoldControls(std::string_view Line)
    {
        bool Found = false;
        for (const char c : Line) {
            const auto Byte = static_cast<unsigned char>(c);
            Found |= Byte < 0x20 || Byte == 0x7F || Byte == 0x80;
        }
        return Found;
    }

    TBlockWriter& Writer;
    std::string Pending;  // Shift-JIS lines waiting to be decoded together
    std::string Text;
};

} // namespace

void WriteDecodedList(const TLibList& LibList, TBlockWriter& Writer)
{
    TDecodedList View(Writer);
    List(LibList, View);
    View.Flush();
    Writer.Flush();
}
