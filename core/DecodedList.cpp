#include "DecodedList.h"

#include "Listing.h"
#include "ShiftJisText.h"

#include <string>
#include <string_view>

namespace quenteb {

namespace {

// Decodes the lines into one buffer, which the writer writes out from where
// it lies each time it is full.
class TDecodedList {
public:
    explicit TDecodedList(TBlockWriter& Writer) : Writer(Writer), Buffer(TBlockWriter::BufferSize, '\0') {}

    void Append(std::string_view Line)
    {
        // A byte takes at most three in UTF-8, and the line end one.
        const std::size_t Most = Line.size() * 3 + 1;
        if (Used + Most > Buffer.size()) {
            Flush();
            if (Most > Buffer.size()) Buffer.resize(Most);
        }
        char* End = PutShiftJisAsUtf8(Buffer.data() + Used, Line, TControlCharacters::Replace);
        *End++ = '\n';
        Used = static_cast<std::size_t>(End - Buffer.data());
    }

    // Writes what waits; call it once the list is done.
    void Flush()
    {
        Writer.Refer(std::string_view(Buffer).substr(0, Used));
        Writer.Flush();
        Used = 0;
    }

private:
    TBlockWriter& Writer;
    std::string Buffer;
    std::size_t Used = 0;
};

} // namespace

void WriteDecodedList(const TLibList& LibList, TBlockWriter& Writer)
{
    TDecodedList Decoded(Writer);
    std::string Line;  // one buffer for all lines
    const std::size_t Width = PositionWidth(LibList.size());
    for (std::size_t i = 0; i < LibList.size(); ++i) {
        WriteListingLine(Line, i + 1, Width, *LibList[i]);
        Decoded.Append(Line);
    }
    Decoded.Flush();
}

} // namespace quenteb
