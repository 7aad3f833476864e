#pragma once

#include <cstddef>

namespace quenteb {

// Memory in blocks of Bytes, not cleared: the core keeps its records in
// them. For a large library the blocks come from one huge page where the
// kernel offers them on request: fresh memory costs a page fault a page,
// about 10 µs on a virtual machine, the main cost of a short run, and a
// huge page is one fault for 2 MB.
void* TakeMemoryBlock(std::size_t Bytes, bool LargeLibrary);

// Keeps a block of Bytes for the next library: a window that reads again,
// or a benchmark, then touches no fresh memory at all.
void GiveBackMemoryBlock(void* Block, std::size_t Bytes) noexcept;

} // namespace quenteb
