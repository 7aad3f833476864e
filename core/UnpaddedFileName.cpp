/*
 * Cuts the padding at the end first, then the spaces before the last dot.
 */
#include "UnpaddedFileName.h"

namespace quenteb {

std::string UnpaddedFileName(std::string_view Field)
{
    // For an all-space field npos + 1 wraps to 0, giving an empty name.
    std::string Name(Field.substr(0, Field.find_last_not_of(' ') + 1));
    const std::size_t Dot = Name.rfind('.');
    if (Dot == std::string::npos) return Name;
    std::size_t PadBegin = Dot;
    while (PadBegin > 0 && Name[PadBegin - 1] == ' ') --PadBegin;
    Name.erase(PadBegin, Dot - PadBegin);
    return Name;
}

} // namespace quenteb
