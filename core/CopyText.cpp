/*
 * Decodes each entry's stored Shift-JIS line onto one string, putting the LF before every entry
 * but the first.
 */
#include "CopyText.h"

#include "ShiftJisText.h"

#include <cstddef>

namespace quenteb {

std::string CopyText(const TLibList& Entries)
{
    std::string Text;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (i > 0) Text += '\n';
        AppendShiftJisAsUtf8(Text, Entries[i]->Line.View(), TControlCharacters::Replace);
    }
    return Text;
}

} // namespace quenteb
