#pragma once

#include "platform/SystemError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

// What a folder walk reports, as it goes.
class TFolderVisitor {
public:
    virtual ~TFolderVisitor() = default;
    // A regular file, or a link to one: its path (the root as given, then
    // the names as the system gives them, joined by the system's
    // separator), where its own name starts in the path, and its size.
    virtual void File(const std::string& Path, std::size_t NameStart, std::uint64_t Size) = 0;
    // A folder whose listing (or a file whose size) could not be read; the
    // walk goes on.
    virtual void Unreadable(const ESystemError& Error) = 0;
    // Asked as each folder is entered and every few hundred entries in
    // one: false stops the walk at once.
    virtual bool Proceed(const std::string& Folder, std::uint64_t FilesSeen) = 0;
};

// Walks each folder of Roots through all the folders inside it and tells
// Visitor of every regular file. Links to folders (junctions and other
// reparse points on Windows) are never entered, so no loop can trap the
// walk; a folder reached twice (a root given twice, or inside another) is
// walked once. Files are never opened: names and sizes come from the
// folder listings. Throws ESystemError naming a root that is missing or not
// a folder, before anything is walked. False when Visitor stopped it.
bool WalkFolders(const std::vector<std::string>& Roots, TFolderVisitor& Visitor);

} // namespace quenteb
