#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

// The column heading line of a listing; it is not an entry.
inline const std::string ListingHeading = "  No  ID       Date        Byte  Ref T FileName     SoftName";

// One listing entry in its fixed columns; texts are bytes as they would
// stand in a Shift-JIS file.
inline std::string EntryLine(int No, const std::string& ID, int Byte, int Ref, const std::string& FileName = "FILE.LZH",
                             const std::string& SoftName = "title", const std::string& Date = "91/04/12",
                             const std::string& T = "B")
{
    char Text[256];
    std::snprintf(Text, sizeof Text, "%4d  %-8s %-8s %7d %4d %-1s %-12s %s", No, ID.c_str(), Date.c_str(), Byte, Ref,
                  T.c_str(), FileName.c_str(), SoftName.c_str());
    return Text;
}

// Text with Bytes written over it from the 0-based Offset on; Text must be
// long enough. (std::string::replace with a literal makes GCC 12 warn
// falsely under -Wrestrict in a Release build: GCC bug 105329.)
inline std::string Overwritten(std::string Text, std::size_t Offset, std::string_view Bytes)
{
    std::copy(Bytes.begin(), Bytes.end(), Text.begin() + static_cast<std::ptrdiff_t>(Offset));
    return Text;
}

// The lines as a listing file holds them, each ending in CR LF.
inline std::string Crlf(const std::vector<std::string>& Lines)
{
    std::string Text;
    for (const std::string& Line : Lines) Text += Line + "\r\n";
    return Text;
}

} // namespace quenteb
