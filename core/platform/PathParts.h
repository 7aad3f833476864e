#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quenteb {

// Where a path's last name starts: after its last separator ('/', and on
// Windows also '\' and a drive's ':'); 0 for a bare name.
inline std::size_t NameStartOf(std::string_view Path)
{
#ifdef _WIN32
    const std::size_t Separator = Path.find_last_of("\\/:");
#else
    const std::size_t Separator = Path.rfind('/');
#endif
    return Separator == std::string_view::npos ? 0 : Separator + 1;
}

// The folder part of a path with its last separator ("dir/" of
// "dir/a.txt"); empty for a bare name.
inline std::string FolderPartOf(std::string_view Path) { return std::string(Path.substr(0, NameStartOf(Path))); }

} // namespace quenteb
