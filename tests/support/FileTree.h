#pragma once

#include "TempDir.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quenteb {

// Makes a file of Size bytes at Name (a relative UTF-8 path, "/" between
// folders) in Dir, with the folders above it; returns its path.
inline std::string MakeFile(const TTempDir& Dir, std::string_view Name, std::size_t Size)
{
    const std::filesystem::path Path = FromUtf8(Dir.Path(Name));
    std::filesystem::create_directories(Path.parent_path());
    return Dir.Write(Name, std::string(Size, 'x'));
}

inline std::string MakeFolder(const TTempDir& Dir, std::string_view Name)
{
    std::filesystem::create_directories(FromUtf8(Dir.Path(Name)));
    return Dir.Path(Name);
}

} // namespace quenteb
