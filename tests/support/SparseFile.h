#pragma once

#include <cstdint>
#include <string>

namespace quenteb {

// A file of Head, then Gap bytes that take no disk space (zeros), then
// Tail: a file past 4 GiB costs nothing to make. (Its Windows side stays
// out of this header: windows.h would rename LoadLibrary.)
void WriteSparseFile(const std::string& Path, const std::string& Head, std::uint64_t Gap, const std::string& Tail);

} // namespace quenteb
