#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace quenteb {

// A full library for the window in the test's process: 10,000 entries, so
// that the sort number takes five places, one of them (WideEntry) with a
// title that fills the line to the 100 bytes stored of it: too wide for the
// list at its design size, though not maximised.
// Written to the temporary folder and removed again.
class TFullListing {
public:
    static constexpr int Entries = 10000;
    static constexpr int WideEntry = 4321;

    TFullListing() : Path(std::filesystem::temp_directory_path() / "quenteb-full-listing.lst")
    {
        std::ofstream Out(Path, std::ios::binary);
        for (int Entry = 1; Entry <= Entries; ++Entry) {
            char Line[160];
            std::snprintf(Line, sizeof Line, "%4d  ABC%05d 91/01/%02d %7d %4d B F%07d.LZH title %d%s\r\n", Entry % 10000,
                          Entry, 1 + Entry % 28, Entry * 3, 1 + Entry % 9999, Entry, Entry,
                          Entry == WideEntry ? " and a subtitle that runs past its end" : "");
            Out << Line;
            Lines.insert(std::string(Line, std::strlen(Line) - 2));
        }
    }
    ~TFullListing()
    {
        std::error_code Ignored;
        std::filesystem::remove(Path, Ignored);
    }
    TFullListing(const TFullListing&) = delete;
    TFullListing& operator=(const TFullListing&) = delete;

    const std::filesystem::path Path;
    // The entries' lines as written, without their line ends.
    std::set<std::string> Lines;
};

} // namespace quenteb
