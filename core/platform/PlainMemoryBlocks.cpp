#include "platform/MemoryBlocks.h"

#include "platform/SpareBlocks.h"

#include <mutex>
#include <new>

namespace quenteb {

// Plain allocation, where the system offers no huge pages on request.

namespace {

std::mutex Lock;
TSpareBlocks Spare;

} // namespace

void* TakeMemoryBlock(std::size_t Bytes, bool)
{
    const std::lock_guard Guard(Lock);
    if (void* Block = Spare.Take(Bytes)) return Block;
    return ::operator new(Bytes);
}

void GiveBackMemoryBlock(void* Block, std::size_t Bytes) noexcept
{
    const std::lock_guard Guard(Lock);
    try {
        Spare.Keep(Block, Bytes);
    } catch (const std::bad_alloc&) {
        ::operator delete(Block);
    }
}

} // namespace quenteb
