#pragma once

#include "LibRecord.h"

#include <cstdint>

// Records are allocated in blocks of this many.
inline constexpr std::int32_t RecordBlockSize = 512;

// A block of records, not cleared (the parser fills every record it uses).
// For a large library the blocks come from one huge page where the kernel
// offers them on request: fresh memory costs a page fault a page, about
// 10 µs on a virtual machine, the main cost of a short run, and a huge page
// is one fault for 2 MB.
TLibRecord* TakeRecordBlock(bool LargeLibrary);

// Keeps a block for the next library: a window that reads again, or a
// benchmark, then touches no fresh memory at all.
void GiveBackRecordBlock(TLibRecord* Block) noexcept;
